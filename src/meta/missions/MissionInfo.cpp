/*
 * Keeps one mission slot in stored keys and answers whether it is finished. The two SetData forms
 * fill the slot from a table row or from given values. IncData and ResetData then change the
 * progress, and both end in OnProgress, which broadcasts LGMissionChange and refreshes the mission
 * tip.
 */
#include "meta/missions/MissionInfo.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGMissionChange.h"
#include "framework/util/Util.h"
#include "meta/missions/MissionData.h"
#include "meta/missions/MissionMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "refdata/tables/missions/RefMission.h"

namespace Kiln {

namespace {

std::string SlotKey(const char* format, int index) { return Tallow::Util::Format(format, index); }

} // namespace

// The index is part of each key, so slots don't overwrite one another: slot 2 keeps its progress
// under "MissionInfo_2_Data".
MissionInfo::MissionInfo(int index)
    : MissionIndex(index),
      mMissionID(SlotKey("MissionInfo_{0}_ID", index), 0),
      mData(SlotKey("MissionInfo_{0}_Data", index), 0.0),
      mTarget(SlotKey("MissionInfo_{0}_Target", index), 0.0),
      mReward(SlotKey("MissionInfo_{0}_Reward", index), 0),
      mRewardType(SlotKey("MissionInfo_{0}_RewardType", index), Tallow::RewardType::Diamond),
      mDesc(SlotKey("MissionInfo_{0}_Desc", index), ""),
      mType(SlotKey("MissionInfo_{0}_Type", index), ::Kiln::MissionType::Null) {}

// Copies the row's values into the slot's own keys. Filling doesn't go through OnProgress, so no
// LGMissionChange is sent from here.
void MissionInfo::SetData(const MissionData& data) {
    const RefMission* ref = data.refMission;
    mData.Val(0.0);
    mMissionID.Val(ref->MissionId);
    mTarget.Val(ref->Condition);
    mReward.Val(ref->RewardValue);
    mRewardType.Val(ref->RewardType);
    mDesc.Val(ref->Desc);
    mType.Val(ref->MissionType);
    mMissionBornTime = Engine::Time::time();
}

void MissionInfo::SetData(::Kiln::MissionType type, double target, int reward, Tallow::RewardType rewardType,
                          const std::string& desc) {
    Engine::Log::Info("Mission setData target {0}", Tallow::Util::DoubleText(target).str());
    mData.Val(0.0);
    mMissionID.Val(0);
    mTarget.Val(target);
    mReward.Val(reward);
    mRewardType.Val(rewardType);
    mDesc.Val(desc);
    mType.Val(type);
    mMissionBornTime = Engine::Time::time();
}

void MissionInfo::IncData(double v) {
    mData.Val(mData.Val() + v);
    OnProgress();
}

void MissionInfo::ResetData(double v) {
    mData.Val(v);
    OnProgress();
}

void MissionInfo::OnProgress() {
    Tallow::EventManager::Broadcast(Tallow::LGMissionChange(MissionIndex));
    if (MissionMgr::HasInstance()) MissionMgr::Instance()->RefreshMissionTip();
}

CheckResult MissionInfo::CanComplete() const {
    // The target must be above zero, or a slot holding 0 of 0 would count as finished.
    return mData.Val() >= mTarget.Val() && mTarget.Val() > 0.0 ? CheckResult::DefaultSuccess()
                                                               : CheckResult::DefaultFail();
}

// The birth time isn't stored, so after a restart the age counts from the start of the game: 30 s
// in, a limit of 60 holds however long ago the slot was filled.
bool MissionInfo::mIsLimitedIn(float secs) const { return Engine::Time::time() - mMissionBornTime < secs; }

float MissionInfo::mProgress() const {
    double target = mTarget.Val();
    // Written as a negation so that a NaN target also returns 0, since comparisons with NaN are
    // false.
    if (!(target > 0.0)) return 0.0f;
    double frac = mData.Val() / target;
    // Progress may pass the target: 15 of 10 gives 1.5, which is held at 1.
    return static_cast<float>(frac < 0.0 ? 0.0 : frac > 1.0 ? 1.0 : frac);
}

} // namespace Kiln
