#pragma once

#include "economy/check/CheckResult.h"
#include "framework/core/RewardType.h"
#include "framework/save/DoubleCfgKey.h"
#include "framework/save/EnumCfgKey.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/StringCfgKey.h"
#include "refdata/tables/missions/MissionType.h"

#include <string>

namespace Kiln {

class MissionData;

// One of the mission slots. Everything but the time it was filled is
// stored, so a mission keeps its progress across restarts.
class MissionInfo {
public:
    explicit MissionInfo(int index);

    ::Kiln::MissionType MissionType() const { return mType.Val(); }

    // A table mission: progress 0, the row's target, reward and text.
    void SetData(const MissionData& data);
    // A made-up mission (id 0).
    void SetData(::Kiln::MissionType type, double target, int reward, Tallow::RewardType rewardType,
                 const std::string& desc);

    void IncData(double v);
    void ResetData(double v);
    CheckResult CanComplete() const;
    // Empties the slot; the other keys keep their values until it is filled.
    void Reset() { mType.Val(::Kiln::MissionType::Null); }
    // Less than secs of game time since the slot was filled.
    bool mIsLimitedIn(float secs) const;
    // Progress over target for the bar, 0 to 1; 0 for a slot without a
    // target, which would otherwise divide by zero.
    float mProgress() const;

    const int MissionIndex;
    Tallow::IntCfgKey mMissionID; // the table's MissionId, 0 when made up
    Tallow::DoubleCfgKey mData;   // progress
    Tallow::DoubleCfgKey mTarget;
    Tallow::IntCfgKey mReward;
    Tallow::EnumCfgKey<Tallow::RewardType> mRewardType;
    Tallow::StringCfgKey mDesc; // {0} is the target
    Tallow::EnumCfgKey<::Kiln::MissionType> mType;
    // Game seconds since start when the slot was filled; 0 after a restart.
    float mMissionBornTime = 0.0f;

private:
    void OnProgress();
};

} // namespace Kiln
