#pragma once

#include "framework/singleton/LogicSingleton.h"

#include <memory>

namespace Tallow {
class DoubleCfgKey;
}

namespace Kiln {

class CoinBean;
class ICoin;

// The player's coin balance ("Global_Coin"). All spending is AddCoin with a
// negated cost after an affordability check; all income is AddCoin with a
// positive amount.
class CoinMgr : public Tallow::LogicSingleton<CoinMgr> {
public:
    static inline bool IsEnabled = false;

    CoinMgr();
    ~CoinMgr();

    void Init() override;
    void Clear() override {}

    // The provider's bean while one is enabled, else the global one.
    CoinBean* mCoinBean();
    double mCoin();
    void AddCoin(double val);
    void LogicUpdate() override;
    void EnableFacCoin(ICoin* coin);
    void ReplaceGlobalCoin(Tallow::DoubleCfgKey* coinCfg);

    std::unique_ptr<CoinBean> mGlobalCoinBean;
    ICoin* mICoin = nullptr;
    bool mEnableFacCoin = false;
};

} // namespace Kiln
