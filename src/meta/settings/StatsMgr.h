#pragma once

#include "framework/save/IntCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <memory>

namespace Tallow {
class LGEventFactoryUpLevel;
class LGEventFloorUnlock;
class LGEventPrestigeUpgrade;
class LGRVRewardUser;
} // namespace Tallow

namespace Kiln {

// The lifetime figures of the statistics page. Earnings, spending and play
// time are already kept by the missions and the global data; the counts
// below are kept here, one stored key each, from the game's own events.
class StatsMgr : public Tallow::LogicSingleton<StatsMgr> {
public:
    static inline bool IsEnabled = false;

    ~StatsMgr() override;
    void Init() override;
    void Clear() override {}

    // Zero while the missions are off: nothing else counts them.
    double mTotalEarn() const;
    double mTotalSpend() const;
    double mPlaySeconds() const;
    int mFloorsUnlocked() const { return mKeyFloorsUnlocked ? mKeyFloorsUnlocked->Val() : 0; }
    int mPrestiges() const { return mKeyPrestiges ? mKeyPrestiges->Val() : 0; }
    int mFactoryLevelUps() const { return mKeyFactoryLevelUps ? mKeyFactoryLevelUps->Val() : 0; }
    int mAdsWatched() const { return mKeyAdsWatched ? mKeyAdsWatched->Val() : 0; }

    std::unique_ptr<Tallow::IntCfgKey> mKeyFloorsUnlocked;
    std::unique_ptr<Tallow::IntCfgKey> mKeyPrestiges;
    std::unique_ptr<Tallow::IntCfgKey> mKeyFactoryLevelUps;
    std::unique_ptr<Tallow::IntCfgKey> mKeyAdsWatched;

private:
    // A replaced manager lives on with its listeners; only the current one
    // counts, so nothing is counted twice.
    bool Counts() const { return HasInstance() && Instance() == this; }
    static void Inc(Tallow::IntCfgKey& key);
    void OnFloorUnlock(const Tallow::LGEventFloorUnlock& e);
    void OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade& e);
    void OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel& e);
    void OnRewardUser(const Tallow::LGRVRewardUser& e);

    bool mListening = false;
};

} // namespace Kiln
