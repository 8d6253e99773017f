#pragma once

namespace Tallow {

// A logic manager: created explicitly by the launcher, set up in Init, ticked
// by the launcher through LogicUpdate when it has per-frame work.
class ILogicSingleton {
public:
    virtual ~ILogicSingleton() = default;
    virtual void Init() {}
    virtual void Clear() {}
    virtual void LogicUpdate() {}
};

} // namespace Tallow
