/*
 * Turns game events into mission progress and pays out claimed missions. An event handler feeds a
 * lifetime counter, a slot of the matching C_ kind, or both; a counter overwrites the progress of
 * its T_ slot, while C_ slots add up increments. Init hooks up the events and leaves
 * InitMissionData to the next tick, which builds the table states first and then the slots filled
 * from them. A claim pays, resets the slot, refills what is empty, refreshes the hint count and
 * then broadcasts, so listeners already see the new missions.
 */
#include "meta/missions/MissionMgr.h"

#include "data/CommonAdType.h"
#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGEventAddHero.h"
#include "framework/events/game/LGEventFactoryUnlock.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventKillBoss.h"
#include "framework/events/game/LGEventKillEnemy.h"
#include "framework/events/game/LGEventMergeHero.h"
#include "framework/events/game/LGEventUpgradeAttr.h"
#include "framework/events/game/LGMissionHint.h"
#include "framework/events/game/LGMissionReward.h"
#include "framework/events/game/LGRVRewardUser.h"
#include "framework/reactive/CoDelegator.h"
#include "meta/missions/MissionMath.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "refdata/tables/missions/RefMission.h"

#include <algorithm>

namespace Kiln {

using Tallow::EventManager;
using Tallow::RewardType;

void MissionMgr::Init() {
    EventManager::AddListener<Tallow::LGCoinChange>(this, &MissionMgr::OnCoinChange);
    EventManager::AddListener<Tallow::LGEventFactoryUnlock>(this, &MissionMgr::OnFactoryUnlock);
    EventManager::AddListener<Tallow::LGEventFloorUnlock>(this, &MissionMgr::OnFloorUnlock);
    EventManager::AddListener<Tallow::LGRVRewardUser>(this, &MissionMgr::OnRewardUser);
    EventManager::AddListener<Tallow::LGEventKillEnemy>(this, &MissionMgr::OnKillEnemy);
    EventManager::AddListener<Tallow::LGEventKillBoss>(this, &MissionMgr::OnKillBoss);
    EventManager::AddListener<Tallow::LGEventAddHero>(this, &MissionMgr::OnAddHero);
    EventManager::AddListener<Tallow::LGEventMergeHero>(this, &MissionMgr::OnMergeHero);
    EventManager::AddListener<Tallow::LGEventUpgradeAttr>(this, &MissionMgr::OnUpgradeAttr);
    if (DataMgr::HasInstance() && DataMgr::Instance()->mKeyPlaySeconds)
        DataMgr::Instance()->mKeyPlaySeconds->OnChange.Add(this, &MissionMgr::OnPlayTimeChange);
    // Kinds numbered from C_Earn upwards are the default candidates, so the numeric order of
    // MissionType matters. A kind added there needs a recipe in MissionMath::Roll, or it would be
    // drawn with target 0.
    mRandomTypeList.clear();
    for (const auto& entry : Tallow::EnumEntries<MissionType>()) {
        if (static_cast<int32_t>(entry.value) >= static_cast<int32_t>(MissionType::C_Earn))
            mRandomTypeList.push_back(entry.value);
    }
    // Events that arrive before this call find no slot but still raise the counters, and
    // UpdateDataByGlobal hands those totals to T_ slots when they are filled.
    Tallow::CoDelegator::NextTickCall([this] { InitMissionData(); });
    IsEnabled = true;
}

void MissionMgr::InitMissionData() {
    // The table states must exist before the slot loop below, because FillMissionInfo searches
    // them.
    mMissionDataList.clear();
    for (const auto& [id, ref] : RefMission::cacheMap()) {
        if (ref->IsActive != 0) mMissionDataList.push_back(std::make_unique<MissionData>(ref.get()));
    }
    mCurMissionList.clear();
    for (int i = 0; i < mMissionCfg.mMaxMissionCount; ++i) {
        auto info = std::make_unique<MissionInfo>(i);
        // A slot that already has a kind after construction keeps it. An empty one is filled
        // before it joins the list, so the check for held kinds sees the slots before it.
        if (info->MissionType() == MissionType::Null) FillMissionInfo(*info);
        mCurMissionList.push_back(std::move(info));
    }
    RefreshMissionTip();
}

// The pointers stay owned by mCurMissionList. A claim resets and refills the same objects, so a
// kept pointer survives it but then shows another mission; InitMissionData destroys them.
std::vector<MissionInfo*> MissionMgr::mActivedMissionList() const {
    std::vector<MissionInfo*> list;
    for (const auto& info : mCurMissionList) {
        if (info->MissionType() != MissionType::Null) list.push_back(info.get());
    }
    return list;
}

std::vector<MissionType> MissionMgr::mCurMissionTypes() const {
    std::vector<MissionType> types;
    for (const auto& info : mCurMissionList) types.push_back(info->MissionType());
    return types;
}

// Returns the first match, or null when no slot has the kind. Progress is routed through here, so
// a second slot of the same kind would receive none.
MissionInfo* MissionMgr::MissionInfoByType(MissionType type) const {
    for (const auto& info : mCurMissionList) {
        if (info->MissionType() == type) return info.get();
    }
    return nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (const auto& data : mMissionDataList) {
        if (data->refMission->MissionId == missionID) return data.get();
    }
    return nullptr;
}

void MissionMgr::FillMissionInfo(MissionInfo& info) {
    const double income = FactoryMgr::Instance()->IncomeBasePerSec();
    const std::vector<MissionType> held = mCurMissionTypes();
    // A row is passed over while its kind sits in a slot, even if the row itself is Idle; it gets
    // its turn once that kind is free again.
    auto isHeld = [&held](MissionType type) { return std::find(held.begin(), held.end(), type) != held.end(); };

    MissionData* row = nullptr;
    for (const auto& data : mMissionDataList) {
        if (data->State() == MissionState::Idle && !isHeld(data->refMission->MissionType)) {
            row = data.get();
            break;
        }
    }
    if (row != nullptr) {
        Engine::Log::Info("FillMissionInfo MissionIndex:{0},MissionId:{1}", info.MissionIndex,
                          row->refMission->MissionId);
        // Leaving Idle takes the row out of the search made for the other slots.
        row->State(MissionState::Doing);
        info.SetData(*row);
        // For DynamicCoin the table value is a number of seconds of base income: 12.5 a second and
        // a RewardValue of 600 give 7500 coins. The amount is worked out at this moment and does
        // not follow later income.
        if (row->refMission->RewardType == RewardType::DynamicCoin)
            info.mReward.Val(MissionMath::CoinReward(income * row->refMission->RewardValue));
    } else {
        Engine::Log::Info("FillMissionInfo MissionIndex:{0}, with null", info.MissionIndex);
        // With made-up missions switched off, or no candidate left, the slot stays empty until a
        // later claim or InitMissionData tries again.
        if (!mMissionCfg.mUseDynamicMission || !MakeUpMission(info, income)) return;
    }
    UpdateDataByGlobal(&info);
}

bool MissionMgr::MakeUpMission(MissionInfo& info, double income) {
    // Works on a copy, so that filtering leaves the shared list whole for the next slot.
    std::vector<MissionType> candidates = mRandomTypeList;
    const std::vector<MissionType> held = mCurMissionTypes();
    std::erase_if(candidates, [&](MissionType type) {
        // Without income both recipes would give 0 * 60 * n = 0 as the target.
        if (income == 0.0 && (type == MissionType::C_Earn || type == MissionType::C_Spend)) return true;
        return std::find(held.begin(), held.end(), type) != held.end();
    });
    if (candidates.empty()) {
        Engine::Log::Warning("not find mission");
        return false;
    }
    MissionType kind = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    Engine::Log::Info("FillMissionInfo type:{0}", Tallow::EnumToText(kind));
    MissionMath::MadeUp made = MissionMath::Roll(kind, income);
    RewardType rewardType = mMissionCfg.mDefaultRewardType;
    // Roll's 6 to 10 is a diamond amount. When the configured reward is coins it is replaced by so
    // many seconds of base income.
    if (rewardType == RewardType::Coin || rewardType == RewardType::DynamicCoin)
        made.reward = MissionMath::CoinReward(income * mMissionCfg.mDynamicCoinRewardSecs);
    info.SetData(kind, made.target, made.reward, rewardType, made.desc);
    return true;
}

// Gives a newly filled T_ slot the lifetime total: with 40 kills on record, a T_KillEnemyCount
// mission with Condition 50 starts at 40. The C_ kinds match no counter and pass through
// unchanged.
void MissionMgr::UpdateDataByGlobal(MissionInfo* info) {
    if (info == nullptr) return;
    MissionType type = info->MissionType();
    for (const DoubleMT* counter : {&mTotalEarn, &mTotalSpend}) {
        if (counter->mServesType == type) return counter->ProcessMission(info);
    }
    for (const IntMT* counter : {&mKillEnemyCount, &mKillBossCount, &mReachFac, &mReachFloor, &mWinFloor,
                                 &mSummonHeroTimes, &mMergeHeroTimes, &mUpgradeTimes}) {
        if (counter->mServesType == type) return counter->ProcessMission(info);
    }
}

void MissionMgr::RefreshMissionTip() {
    int count = 0;
    for (const auto& info : mCurMissionList) {
        if (info->MissionType() != MissionType::Null && info->CanComplete().mSuccess) ++count;
    }
    // Listeners hear of a change in the number of claimable missions, not of progress as such; a
    // refresh that counts the same number stays silent.
    if (count == CompleteCount) return;
    CompleteCount = count;
    EventManager::Broadcast(Tallow::LGMissionHint(count));
}

// The index is checked here because the slot is read before OnCompleteMission can do its own
// check.
void MissionMgr::CompleteMission(int index) {
    if (index < 0 || index >= static_cast<int>(mCurMissionList.size())) return;
    if (mCurMissionList[static_cast<size_t>(index)]->CanComplete().mSuccess) OnCompleteMission(index);
}

void MissionMgr::OnCompleteMission(int index) {
    Engine::Log::Info("OnCompleteMission {0}", index);
    if (index < 0 || index >= static_cast<int>(mCurMissionList.size())) {
        Engine::Log::Warning("OnCompleteMission: no slot {0}", index);
        return;
    }
    MissionInfo& info = *mCurMissionList[static_cast<size_t>(index)];
    if (info.MissionType() == MissionType::Null) {
        // An empty slot still holds the keys of its last mission: paying
        // them would pay a claimed mission twice.
        Engine::Log::Warning("OnCompleteMission: slot {0} is empty", index);
        return;
    }
    // Id 0 marks a made-up mission, which has no table state to close. For a table mission,
    // Complete keeps the row from being offered again.
    if (info.mMissionID.Val() != 0) {
        if (MissionData* data = GetMissionData(info.mMissionID.Val())) data->Complete();
    }
    // Paid before Reset, while the slot still describes the claimed mission.
    switch (info.mRewardType.Val()) {
    case RewardType::Diamond:
        DataMgr::Instance()->AddDiamond(info.mReward.Val());
        break;
    case RewardType::Coin:
    case RewardType::DynamicCoin:
        CoinMgr::Instance()->AddCoin(info.mReward.Val());
        break;
    case RewardType::Item:
        break;
    }
    info.Reset();
    // Goes over all slots rather than just the claimed one: the kind this claim has freed may suit
    // a slot that found nothing earlier.
    for (const auto& slot : mCurMissionList) {
        if (slot->MissionType() == MissionType::Null) FillMissionInfo(*slot);
    }
    RefreshMissionTip();
    // Sent last, so that a listener rebuilding its rows, such as MissionV2Window, reads the
    // refilled slots.
    EventManager::Broadcast(Tallow::LGMissionReward(index));
}

// Without a slot of that kind the amount is dropped, so C_ missions do not count what happened
// before they were offered.
void MissionMgr::IncSlot(MissionType type, double v) const {
    if (MissionInfo* info = MissionInfoByType(type)) info->IncData(v);
}

void MissionMgr::OnCoinChange(const Tallow::LGCoinChange& e) {
    if (e.mChangeVal > 0.0) {
        IncSlot(MissionType::C_Earn, e.mChangeVal);
        mTotalEarn.IncData(e.mChangeVal);
        Update(mTotalEarn);
    } else {
        // Spending arrives as a negative change and is counted as a positive amount: -250 adds 250
        // to both the slot and the total.
        IncSlot(MissionType::C_Spend, -e.mChangeVal);
        mTotalSpend.IncData(-e.mChangeVal);
        Update(mTotalSpend);
    }
}

void MissionMgr::OnPlayTimeChange(double newSecs, double oldSecs) {
    // Seconds become the minutes in which the target is set: going from 100 to 130 seconds adds
    // 0.5.
    IncSlot(MissionType::C_PlayTime, (newSecs - oldSecs) / 60.0);
}

void MissionMgr::OnFactoryUnlock(const Tallow::LGEventFactoryUnlock& e) {
    // Stores the id itself, not a count: unlocking factory 4 sets the progress to 4, which is
    // compared with the mission's Condition.
    mReachFac.SetData(e.mFactoryID);
    Update(mReachFac);
}

void MissionMgr::OnFloorUnlock(const Tallow::LGEventFloorUnlock& e) {
    mReachFloor.SetData(e.mFloorID);
    Update(mReachFloor);
    // One unlock serves two measures: the floor id reached above, and a win counted one at a time
    // here.
    mWinFloor.IncData(1);
    Update(mWinFloor);
    IncSlot(MissionType::C_WinFloor, 1.0);
}

void MissionMgr::OnRewardUser(const Tallow::LGRVRewardUser& e) {
    // An advert finished within a second of the mission appearing was
    // requested before it: it does not count.
    MissionInfo* clicks = MissionInfoByType(MissionType::C_AdClickCount);
    if (clicks != nullptr && !clicks->mIsLimitedIn(1.0f)) clicks->IncData(1.0);
    // The pointer form of any_cast gives null when the reward holds another type, so such adverts
    // are skipped here without an exception.
    const auto* type = std::any_cast<CommonAdType>(&e.mRewardType);
    if (type != nullptr && *type == CommonAdType::CommonAD_Multi) IncSlot(MissionType::C_AdClickMulti, 1.0);
}

void MissionMgr::OnKillEnemy(const Tallow::LGEventKillEnemy& e) {
    // One event can stand for several kills: an mNum of 3 adds 3 to the counter and to the slot.
    mKillEnemyCount.IncData(e.mNum);
    Update(mKillEnemyCount);
    IncSlot(MissionType::C_KillEnemyCount, e.mNum);
}

void MissionMgr::OnKillBoss(const Tallow::LGEventKillBoss&) {
    mKillBossCount.IncData(1);
    Update(mKillBossCount);
    IncSlot(MissionType::C_KillBossCount, 1.0);
}

void MissionMgr::OnAddHero(const Tallow::LGEventAddHero&) {
    mSummonHeroTimes.IncData(1);
    Update(mSummonHeroTimes);
}

void MissionMgr::OnMergeHero(const Tallow::LGEventMergeHero&) {
    Engine::Log::Info("MissionMgrOnMergeHero");
    IncSlot(MissionType::C_MergeHeroTimes, 1.0);
    mMergeHeroTimes.IncData(1);
    Update(mMergeHeroTimes);
}

void MissionMgr::OnUpgradeAttr(const Tallow::LGEventUpgradeAttr&) {
    mUpgradeTimes.IncData(1);
    Update(mUpgradeTimes);
}

} // namespace Kiln
