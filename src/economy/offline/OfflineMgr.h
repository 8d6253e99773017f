#pragma once

#include "framework/core/Event.h"
#include "framework/save/LongCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

#include <cstdint>
#include <memory>

namespace Kiln {

// Offline earnings: stores the wall-clock second whenever the game goes
// away and, on return, pays a share of the income level for the time away
// (capped), then offers the full amount in the offline window after a
// longer absence.
class OfflineMgr : public Tallow::LogicSingleton<OfflineMgr> {
public:
    static inline bool IsEnabled = false;

    void Init() override;
    void Clear() override {}

    // true: the game goes away (focus lost, quit); false: it comes back
    // (also once at start).
    void OnPause(bool pauseStatus);
    // The game was open but did not run for secs (the machine slept): paid
    // as on return, and the leave time moves to now.
    void OnAwaySeconds(int64_t secs);
    // Pays one second of game time later, on the scheduler, so the income
    // level is read as the factories are on return.
    void OnOfflineSecondsLogic(int64_t secs);
    // What the offline window offers for secs counted seconds.
    static double OfflineReward(int64_t secs);

    // Tuning, read from the global data manager at Init.
    int64_t OfflineRewardMaxSeconds = 300;
    int64_t OfflineRewardMinSeconds = 60;
    float OfflineRewardDefaultMulti = 0.1f;

    std::unique_ptr<Tallow::LongCfgKey> mKeyLastTimes;
    // Raised with the seconds away, uncapped.
    Tallow::Event<int64_t> OnOfflineSeconds;

private:
    void Payout(int64_t secs);
};

} // namespace Kiln
