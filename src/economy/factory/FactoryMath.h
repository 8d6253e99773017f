#pragma once

#include "refdata/tables/RefFactory.h"

namespace Kiln {

// Factory formulas on plain numbers.
class FactoryMath {
public:
    // The top factory level; a factory at it can level up no more.
    static constexpr int kMaxFacLevel = 10;
    static constexpr int kFloorsPerFactory = RefFactory::kFloorsPerFactory;

    // 10^(30 * level): each factory level lifts every amount of the factory
    // by 30 orders of magnitude.
    static double LevelMul(int level);
    // 10^(21 * level + 31) * the table's unlock cost (float widened).
    static double UpgradeCost(int level, float unlockCost);
    // 1 while locked; otherwise max(boost, touch) * (1 + conveyor-speed profit).
    static float SpeedMulti(bool unlocked, float boostSpeedMul, float touchSpeed, float conveyorSpeedProfit);
};

} // namespace Kiln
