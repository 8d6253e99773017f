#pragma once

#include "framework/core/RewardType.h"

namespace Kiln {

// How the mission manager fills its slots.
struct MissionCfg {
    int mMaxMissionCount = 3;
    // What made-up missions pay in.
    Tallow::RewardType mDefaultRewardType = Tallow::RewardType::Diamond;
    // A made-up coin reward is this many seconds of base income.
    double mDynamicCoinRewardSecs = 100.0;
    bool mUseDynamicMission = true;
};

} // namespace Kiln
