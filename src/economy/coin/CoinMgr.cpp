/*
 * Sends each balance read, change and frame update to one bean, chosen anew on every call. Init
 * must come first, since the global bean is the fallback.
 */
#include "economy/coin/CoinMgr.h"

#include "economy/coin/CoinBean.h"
#include "economy/coin/ICoin.h"

namespace Kiln {

CoinMgr::CoinMgr() = default;
CoinMgr::~CoinMgr() = default;

void CoinMgr::Init() {
    mGlobalCoinBean = std::make_unique<CoinBean>("Global_Coin", 0.0);
    IsEnabled = true;
}

CoinBean* CoinMgr::mCoinBean() {
    if (mEnableFacCoin && mICoin != nullptr) {
        if (CoinBean* bean = mICoin->mCoinBean()) return bean;
    }
    return mGlobalCoinBean.get();
}

double CoinMgr::mCoin() { return mCoinBean()->mCoin(); }

void CoinMgr::AddCoin(double val) { mCoinBean()->AddCoin(val); }

// Just the chosen bean is ticked, so a pending display event on the global bean waits while a
// provider's bean is active.
void CoinMgr::LogicUpdate() { mCoinBean()->LogicUpdate(); }

void CoinMgr::EnableFacCoin(ICoin* coin) {
    mICoin = coin;
    mEnableFacCoin = true;
}

void CoinMgr::ReplaceGlobalCoin(Tallow::DoubleCfgKey* coinCfg) { mGlobalCoinBean->ReplaceCoin(coinCfg); }

} // namespace Kiln
