#pragma once

namespace Kiln {

class CoinBean;

// A provider that holds its own balance instead of the global one.
class ICoin {
public:
    virtual ~ICoin() = default;
    virtual CoinBean* mCoinBean() = 0;
};

} // namespace Kiln
