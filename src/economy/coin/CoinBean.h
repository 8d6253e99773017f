#pragma once

#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGCoinOptChange.h"

#include <memory>
#include <string>

namespace Tallow {
class DoubleCfgKey;
}

namespace Kiln {

// One coin balance on a persistent double key. Every change raises
// LGCoinChange at once; LGCoinOptChange, which display refreshes listen to,
// at most once per CoinChangeBroastInterval. Both event objects are reused,
// so a change costs no allocation. Amounts follow the money rule (Money.h):
// the balance stays finite whatever a caller adds.
class CoinBean {
public:
    static constexpr float CoinChangeBroastInterval = 0.2f;

    CoinBean(const std::string& key, double defaultVal);
    ~CoinBean();
    CoinBean(const CoinBean&) = delete;
    CoinBean& operator=(const CoinBean&) = delete;

    double mCoin() const;
    // New balance = old + val (val may be negative; no lower bound).
    void AddCoin(double val);
    void ForceSetCoin(double val);
    // Uses another key object from now on (not owned); no event.
    void ReplaceCoin(Tallow::DoubleCfgKey* coin);
    // Once per frame: the throttle of LGCoinOptChange.
    void LogicUpdate();

    Tallow::DoubleCfgKey* mKeyCoin = nullptr;
    float mCoinChangePassTime = 0.0f;
    bool mHasCoinChange = false;
    Tallow::LGCoinChange mLGCoinChange;
    Tallow::LGCoinOptChange mLGCoinOptChange;

private:
    void Store(double oldVal, double newVal, double requestedChange);

    std::unique_ptr<Tallow::DoubleCfgKey> mOwnKey;
};

} // namespace Kiln
