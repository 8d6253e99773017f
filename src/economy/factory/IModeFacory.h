#pragma once

namespace Kiln {

// The current factory, as generic features (rewards, missions, shop) see it.
class IModeFacory {
public:
    virtual ~IModeFacory() = default;
    virtual int CurFacID() = 0;
    virtual bool mCanUnlock() = 0;
    virtual bool UnlockCurWorld() = 0;
};

} // namespace Kiln
