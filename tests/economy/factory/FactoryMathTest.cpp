#include "economy/factory/FactoryMath.h"

#include <gtest/gtest.h>

#include <cmath>

using Kiln::FactoryMath;

TEST(FactoryMath, LevelMultiplierAndUpgradeCost) {
    EXPECT_EQ(FactoryMath::LevelMul(0), 1.0);
    EXPECT_DOUBLE_EQ(FactoryMath::LevelMul(1), 1e30);
    EXPECT_DOUBLE_EQ(FactoryMath::LevelMul(10), 1e300);
    // 10^31 and 10^52 times the table's unlock cost.
    EXPECT_DOUBLE_EQ(FactoryMath::UpgradeCost(0, 1000.0f), 1e34);
    EXPECT_DOUBLE_EQ(FactoryMath::UpgradeCost(1, 1000.0f), 1e55);
    // The float table value is widened, not re-read as a decimal.
    EXPECT_DOUBLE_EQ(FactoryMath::UpgradeCost(0, 0.1f), 1e31 * static_cast<double>(0.1f));
    EXPECT_TRUE(std::isinf(FactoryMath::UpgradeCost(14, 1e10f)));
}

TEST(FactoryMath, SpeedMultiplier) {
    EXPECT_EQ(FactoryMath::SpeedMulti(false, 2.0f, 2.0f, 1.0f), 1.0f);   // locked
    EXPECT_EQ(FactoryMath::SpeedMulti(true, 1.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(FactoryMath::SpeedMulti(true, 2.0f, 1.0f, 0.0f), 2.0f);    // boost
    EXPECT_EQ(FactoryMath::SpeedMulti(true, 1.0f, 1.5f, 0.5f), 2.25f);   // touch, conveyor upgrades
    EXPECT_EQ(FactoryMath::SpeedMulti(true, 2.0f, 1.8f, 0.0f), 2.0f);    // the larger of boost and touch
}
