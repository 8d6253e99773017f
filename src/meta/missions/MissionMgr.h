#pragma once

#include "framework/singleton/LogicSingleton.h"
#include "meta/missions/MissionCfg.h"
#include "meta/missions/MissionData.h"
#include "meta/missions/MissionInfo.h"
#include "meta/missions/MissionTrigger.h"

#include <memory>
#include <vector>

namespace Tallow {
class LGCoinChange;
class LGEventAddHero;
class LGEventFactoryUnlock;
class LGEventFloorUnlock;
class LGEventKillBoss;
class LGEventKillEnemy;
class LGEventMergeHero;
class LGEventUpgradeAttr;
class LGRVRewardUser;
} // namespace Tallow

namespace Kiln {

// The three mission slots, the states of the table missions and the
// lifetime counters that table missions compare against. Slots take table
// missions in table order first and otherwise make one up from
// mRandomTypeList; a claimed slot is refilled at once. Like every manager it
// lives for the whole process and keeps its listeners.
class MissionMgr : public Tallow::LogicSingleton<MissionMgr> {
public:
    static inline bool IsEnabled = false;

    // Counters and listeners now; the slots one frame later, after the
    // launcher has set mRandomTypeList and the configuration.
    void Init() override;
    void Clear() override {}
    void InitMissionData();

    std::vector<MissionInfo*> mActivedMissionList() const;
    std::vector<MissionType> mCurMissionTypes() const;
    MissionInfo* MissionInfoByType(MissionType type) const;
    MissionData* GetMissionData(int missionID) const;

    void FillMissionInfo(MissionInfo& info);
    void UpdateDataByGlobal(MissionInfo* info);
    void RefreshMissionTip();
    // Claims the slot when its mission is complete.
    void CompleteMission(int index);
    // Claims without the completion check (a skip paid by an advert); an
    // empty or unknown slot is refused, as it holds nothing to pay.
    void OnCompleteMission(int index);

    MissionCfg mMissionCfg;
    std::vector<MissionType> mRandomTypeList;
    int CompleteCount = 0;
    std::vector<std::unique_ptr<MissionInfo>> mCurMissionList;
    std::vector<std::unique_ptr<MissionData>> mMissionDataList;

    DoubleMT mTotalEarn{"MissionMgr_TotalEarn", MissionType::T_Earn};
    DoubleMT mTotalSpend{"MissionMgr_TotalSpend", MissionType::T_Spend};
    IntMT mKillEnemyCount{"MissionMgr_KillEnemyCount", MissionType::T_KillEnemyCount};
    IntMT mKillBossCount{"MissionMgr_KillBossCount", MissionType::T_KillBossCount};
    IntMT mReachFac{"MissionMgr_ReachFac", MissionType::T_ReachFactory};
    IntMT mReachFloor{"MissionMgr_ReachFloor", MissionType::T_ReachFloor};
    IntMT mWinFloor{"MissionMgr_WinFloor", MissionType::T_WinFloor};
    IntMT mSummonHeroTimes{"MissionMgr_SummonHeroTimes", MissionType::T_SummonHeroTimes};
    IntMT mMergeHeroTimes{"MissionMgr_MergeHeroTimes", MissionType::T_MergeHeroTimes};
    IntMT mUpgradeTimes{"MissionMgr_UpgradeTimes", MissionType::T_UpgradeAttrTimes};

private:
    void IncSlot(MissionType type, double v) const;
    template <typename Counter>
    void Update(const Counter& counter) const {
        counter.ProcessMission(MissionInfoByType(counter.mServesType));
    }
    bool MakeUpMission(MissionInfo& info, double income);

    void OnCoinChange(const Tallow::LGCoinChange& e);
    void OnPlayTimeChange(double newSecs, double oldSecs);
    void OnFactoryUnlock(const Tallow::LGEventFactoryUnlock& e);
    void OnFloorUnlock(const Tallow::LGEventFloorUnlock& e);
    void OnRewardUser(const Tallow::LGRVRewardUser& e);
    void OnKillEnemy(const Tallow::LGEventKillEnemy& e);
    void OnKillBoss(const Tallow::LGEventKillBoss& e);
    void OnAddHero(const Tallow::LGEventAddHero& e);
    void OnMergeHero(const Tallow::LGEventMergeHero& e);
    void OnUpgradeAttr(const Tallow::LGEventUpgradeAttr& e);
};

} // namespace Kiln
