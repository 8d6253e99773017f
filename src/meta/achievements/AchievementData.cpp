/*
 * Tracks one achievement from counting to claimed, with count and state kept under keys built from
 * the row's index. AddValue feeds SetValue, which announces the moment the target is reached;
 * Complete then moves the state from Doing to Complete and tells listeners.
 */
#include "meta/achievements/AchievementData.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGAchievementCanComplete.h"
#include "framework/events/game/LGAchievementCompleted.h"
#include "framework/util/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "refdata/tables/achievements/RefAchievement.h"

#include <cmath>
#include <limits>

namespace Kiln {

// ref is read at once and kept as a bare pointer, so it must be non-null and outlive this object.
AchievementData::AchievementData(const RefAchievement* ref)
    : mRefAchievement(ref),
      _mState(Tallow::Util::Format("Achievement_{0}_State", ref->Index), AchievementState::Doing),
      _mCurValue(Tallow::Util::Format("Achievement_{0}_CurValue", ref->Index), 0) {}

int AchievementData::mAchievementID() const { return mRefAchievement->Index; }

int AchievementData::mCondition() const {
    float target = mRefAchievement->Difficulty * static_cast<float>(mRefAchievement->Condition);
    // Written as a negated comparison so that NaN also ends up as 1. Example: 1.5 x 3 = 4.5 gives
    // 4.
    if (!(target >= 1.0f)) return 1;
    // Converting a float beyond the int range is undefined, so large targets are capped first.
    if (target >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(target));
}

float AchievementData::mProgress() const {
    return static_cast<float>(mCurValue()) / static_cast<float>(mCondition());
}

bool AchievementData::mCanComplete() const {
    return mState() == AchievementState::Doing && mCurValue() >= mCondition();
}

void AchievementData::AddValue(int floorID, int value) {
    if (mRefAchievement->FloorID != floorID && mRefAchievement->FloorID != 0) return;
    if (mState() != AchievementState::Doing || mCanComplete()) return;
    SetValue(mCurValue() + value);
}

void AchievementData::SetValue(int value) {
    // Comparing before and after raises the event only on the crossing: with target 10, going from
    // 9 to 10 broadcasts, from 10 to 11 does not.
    bool could = mCanComplete();
    _mCurValue.Val(value);
    if (!could && mCanComplete())
        Tallow::EventManager::Broadcast(Tallow::LGAchievementCanComplete(mRefAchievement->FactoryID));
}

void AchievementData::Complete() {
    if (!mCanComplete()) return;
    // The state is stored before anyone is told, so a listener that recomputes the profit already
    // counts this achievement.
    _mState.Val(AchievementState::Complete);
    if (AchievementMgr::HasInstance()) AchievementMgr::Instance()->mSubject.Notify();
    Tallow::EventManager::Broadcast(Tallow::LGAchievementCompleted(mRefAchievement->FactoryID, mAchievementID()));
}

} // namespace Kiln
