/*
 * Both setters drop NaN, bring the new balance into range and pass it to Store, which writes the
 * key and broadcasts the change. Store also sets a flag that LogicUpdate later turns into a single
 * display event, however many changes came in between.
 */
#include "economy/coin/CoinBean.h"

#include "economy/coin/Money.h"
#include "framework/events/EventManager.h"
#include "framework/save/DoubleCfgKey.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <cmath>

namespace Kiln {

CoinBean::CoinBean(const std::string& key, double defaultVal)
    : mOwnKey(std::make_unique<Tallow::DoubleCfgKey>(key, defaultVal, Tallow::kAmountBounds)) {
    // mKeyCoin is the key in use, while mOwnKey just owns the built-in one. After ReplaceCoin they
    // differ, and the replacement must outlive its use here.
    mKeyCoin = mOwnKey.get();
}

CoinBean::~CoinBean() = default;

double CoinBean::mCoin() const { return mKeyCoin->Val(); }

void CoinBean::AddCoin(double val) {
    if (std::isnan(val)) {
        Engine::Log::Warning("CoinBean AddCoin dropped a NaN amount");
        return;
    }
    double oldVal = mKeyCoin->Val();
    Store(oldVal, Money::Add(oldVal, val), val);
}

void CoinBean::ForceSetCoin(double val) {
    if (std::isnan(val)) {
        Engine::Log::Warning("CoinBean ForceSetCoin dropped a NaN amount");
        return;
    }
    double oldVal = mKeyCoin->Val();
    double newVal = Money::Clamp(val);
    Store(oldVal, newVal, newVal - oldVal);
}

void CoinBean::Store(double oldVal, double newVal, double requestedChange) {
    // The key is written before the broadcast, so a listener that reads mCoin() already gets the
    // new balance.
    mKeyCoin->Val(newVal);
    mHasCoinChange = true;
    mLGCoinChange.mNewVal = newVal;
    mLGCoinChange.mOldVal = oldVal;
    // When the money rule clamped the sum, listeners (mission totals) get the
    // change that really happened, never an infinite one.
    mLGCoinChange.mChangeVal = (newVal == oldVal + requestedChange) ? requestedChange : newVal - oldVal;
    Tallow::EventManager::Broadcast(mLGCoinChange);
}

void CoinBean::ReplaceCoin(Tallow::DoubleCfgKey* coin) {
    if (coin != nullptr) mKeyCoin = coin;
}

void CoinBean::LogicUpdate() {
    mCoinChangePassTime += Engine::Time::deltaTime();
    if (mCoinChangePassTime > CoinChangeBroastInterval) {
        if (mHasCoinChange) Tallow::EventManager::Broadcast(mLGCoinOptChange);
        // The window restarts even when nothing changed, so a later change waits for the current
        // window to run out.
        mCoinChangePassTime = 0.0f;
        mHasCoinChange = false;
    }
}

} // namespace Kiln
