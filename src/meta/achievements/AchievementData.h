#pragma once

#include "framework/save/EnumCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "meta/achievements/AchievementState.h"

namespace Kiln {

class RefAchievement;

// One achievement row and its stored count and state.
class AchievementData {
public:
    explicit AchievementData(const RefAchievement* ref);

    int mAchievementID() const;
    AchievementState mState() const { return _mState.Val(); }
    int mCurValue() const { return _mCurValue.Val(); }
    // Difficulty x Condition in single precision, truncated toward zero;
    // never below 1, so a row can only be claimed after its activity.
    int mCondition() const;
    float mProgress() const;
    bool mCanComplete() const;

    // Counts activity of floorID (every floor for a row of floor 0) until
    // the target is reached.
    void AddValue(int floorID, int value);
    // Claims the achievement when it can be claimed.
    void Complete();
    // Replaces the count (the developer command); the completable event is
    // raised when this reaches the target.
    void SetValue(int value);

    const RefAchievement* mRefAchievement;
    Tallow::EnumCfgKey<AchievementState> _mState; // "Achievement_{Index}_State"
    Tallow::IntCfgKey _mCurValue;                 // "Achievement_{Index}_CurValue"
};

} // namespace Kiln
