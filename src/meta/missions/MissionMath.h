#pragma once

#include "refdata/tables/missions/MissionType.h"

#include <string>

namespace Kiln {

// The formulas of made-up missions.
class MissionMath {
public:
    struct MadeUp {
        double target = 0.0;
        int reward = 0;
        std::string desc; // {0} is the target
    };

    // Target, reward (diamonds) and text of a made-up mission of that kind
    // at base income I; the target is drawn before the reward. Kinds without
    // a recipe get target 0, which can never be claimed.
    static MadeUp Roll(MissionType kind, double incomeBasePerSec);

    // Coins as a stored 32-bit reward: truncated, beyond the range clamped
    // (negative and non-numbers are 0).
    static int CoinReward(double coins);

    // R(a, b) of the recipes: a whole number from a to b inclusive.
    static int R(int a, int b);
};

} // namespace Kiln
