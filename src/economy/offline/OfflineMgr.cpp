/*
 * Stores the current second when the game goes away; on return it turns the gap into a capped
 * payout one second later and raises the uncapped seconds as an event. Both return paths move the
 * stored time to now, so the same gap is not paid again. Init must run first, since it creates the
 * key that the other calls write through.
 */
#include "economy/offline/OfflineMgr.h"

#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "economy/hook/EconomyHooks.h"
#include "data/DataMgr.h"
#include "economy/offline/OfflineMath.h"
#include "framework/reactive/Simulation.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

namespace Kiln {

void OfflineMgr::Init() {
    const DataMgr& tuning = *DataMgr::Instance();
    OfflineRewardMaxSeconds = tuning.OfflineRewardMaxSeconds;
    OfflineRewardMinSeconds = tuning.OfflineRewardMinSeconds;
    OfflineRewardDefaultMulti = tuning.OfflineRewardDefaultMulti;
    mKeyLastTimes = std::make_unique<Tallow::LongCfgKey>("Global_LastTime", 0, Tallow::kStampBounds);
    IsEnabled = true;
}

void OfflineMgr::OnPause(bool pauseStatus) {
    int64_t now = Tallow::Util::CurrentSeconds();
    if (pauseStatus) {
        // The piles earned this frame belong in the save that follows.
        if (FactoryDataMgr::HasInstance()) FactoryDataMgr::Instance()->SyncCoinKeys();
        mKeyLastTimes->Val(now);
        return;
    }
    int64_t stored = mKeyLastTimes->Val();
    // The key defaults to 0, so a value below 1 means no leave was stored; without this test the
    // whole clock value would count as time away.
    if (stored < 1) return;
    if (now < stored) Engine::Log::Warning("OfflineMgr clock set back by {0} s; counted as no time away", stored - now);
    int64_t secs = OfflineMath::ElapsedSeconds(stored, now);
    mKeyLastTimes->Val(now);
    Engine::Log::Info("passTime {0}", secs);
    OnOfflineSecondsLogic(secs);
    OnOfflineSeconds(secs);
}

void OfflineMgr::OnAwaySeconds(int64_t secs) {
    if (secs < 1) return;
    mKeyLastTimes->Val(Tallow::Util::CurrentSeconds());
    Engine::Log::Info("passTime {0} (asleep)", secs);
    OnOfflineSecondsLogic(secs);
    OnOfflineSeconds(secs);
}

void OfflineMgr::OnOfflineSecondsLogic(int64_t secs) {
    int64_t capped = OfflineMath::CappedSeconds(secs, OfflineRewardMaxSeconds);
    // Only the capped seconds are fixed here; Payout reads the income when the call runs, so this
    // manager must still exist then.
    auto call = Tallow::Simulation::ScheduleCall(1.0f);
    call->Action = [this, capped] { Payout(capped); };
}

double OfflineMgr::OfflineReward(int64_t secs) { return OfflineMath::Payout(FactoryMgr::Instance()->IncomeBasePerSec(), secs, 1.0f); }

void OfflineMgr::Payout(int64_t secs) {
    double income = FactoryMgr::Instance()->IncomeBasePerSec();
    CoinMgr::Instance()->AddCoin(OfflineMath::Payout(income, secs, OfflineRewardDefaultMulti));
    // The default share is already paid at this point, and the window offers the full amount on
    // top. With a minimum of 60, an absence of 60 seconds opens nothing and 61 does.
    if (secs <= OfflineRewardMinSeconds) return;
    double reward = OfflineReward(secs);
    const auto& open = EconomyHooks::Bound().OpenOfflineWindow;
    if (reward > 0.0 && open) open(secs, reward);
}

} // namespace Kiln
