/*
 * Computes the factory level multiplier, level-up cost and belt speed from plain numbers, without
 * any state.
 */
#include "economy/factory/FactoryMath.h"

#include "economy/floor/FloorMath.h"

#include <algorithm>
#include <cmath>

namespace Kiln {

double FactoryMath::LevelMul(int level) { return FloorMath::Pow10(30 * level); }

// Level 0 costs 10^31 times the unlock cost, level 1 costs 10^52 times.
double FactoryMath::UpgradeCost(int level, float unlockCost) {
    return FloorMath::Pow10(21 * level + 31) * static_cast<double>(unlockCost);
}

float FactoryMath::SpeedMulti(bool unlocked, float boostSpeedMul, float touchSpeed, float conveyorSpeedProfit) {
    if (!unlocked) return 1.0f;
    return std::max(boostSpeedMul, touchSpeed) * (1.0f + conveyorSpeedProfit);
}

} // namespace Kiln
