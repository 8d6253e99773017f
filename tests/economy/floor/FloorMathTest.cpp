/*
 * Checks the floor formulas for price, costs, level steps, unlock timer and diamond skip against
 * small tables worked out by hand. The functions take everything as arguments, the current time
 * included, so no fixture, store or clock is needed. A test walks its cases in a loop and prints
 * the inputs of a failing one. Amounts are compared with a tolerance of a few rounding steps,
 * because products with powers of ten need not be exact in a double.
 */
#include "economy/floor/FloorMath.h"

#include <gtest/gtest.h>

#include <array>

using Kiln::FloorMath;

namespace {

// Seconds between earnings, with level L at index L - 1. The value changes at levels 5, 10, 15 and
// 25.
constexpr std::array<float, 25> kIntervals = {
    3.636f, 3.636f, 3.636f, 3.636f, 2.0f,   2.0f,   2.0f,   2.0f,   2.0f,   1.176f, 1.176f, 1.176f, 1.176f,
    1.176f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.5f,
};

} // namespace

// The expected values follow 10^(floor - 1) * (7 * level + 3) * 2 * 2^prestige, times level
// factor, bonus and buff. Level 0 is an exception: the formula would give 6 for floor 1, but a
// locked floor has to be worth 0.
TEST(FloorMath, PriceValueByHand) {
    struct Case {
        int floorID, level, prestige;
        double levelMul;
        float bonus, buff;
        double expected;
    };
    const Case cases[] = {
        {1, 0, 0, 1.0, 1.0f, 1.0f, 0.0},       // not unlocked
        {1, 1, 0, 1.0, 1.0f, 1.0f, 20.0},      // 1 * 10 * 2
        {1, 2, 0, 1.0, 1.0f, 1.0f, 34.0},      // 17 * 2
        {3, 5, 0, 1.0, 1.0f, 1.0f, 7600.0},    // 100 * 38 * 2
        {1, 1, 1, 1.0, 1.0f, 1.0f, 40.0},      // one prestige doubles
        {2, 1, 3, 1.0, 1.0f, 1.0f, 1600.0},    // 10 * 10 * 2 * 8
        {1, 1, 0, 1.0, 1.5f, 2.0f, 60.0},      // bonus sum and profit buff
        {1, 1, 0, 1e30, 1.0f, 1.0f, 2e31},     // one factory level
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FloorMath::PriceValue(c.floorID, c.level, c.prestige, c.levelMul, c.bonus, c.buff),
                         c.expected)
            << "floor " << c.floorID << " level " << c.level << " prestige " << c.prestige;
    }
}

TEST(FloorMath, BonusSumIsSinglePrecision) {
    float s = FloorMath::BonusSum(0.1f, 0.2f, 0.0f);
    // An exact comparison, so the order of the additions matters: float sums can change when they
    // are grouped differently.
    EXPECT_EQ(s, (1.0f + 0.1f) + 0.2f);
    EXPECT_NE(static_cast<double>(s), 1.3); // the float sum, not the double one
}

TEST(FloorMath, UnitPriceSplitsThePriceOverCheckpoints) {
    // Ten products passing 2 checkpoints per 4-second lap earn P per second.
    double unit = FloorMath::UnitPrice(20.0, 10.0f, 4.0f, 2);
    // 20 * 4 / (10 * 2) = 4: the income of one lap, shared by its 20 checkpoint passes.
    EXPECT_DOUBLE_EQ(unit, 4.0);
    EXPECT_DOUBLE_EQ(unit * 10 * 2 / 4.0, 20.0);
}

// The floor ID sets the power of ten, while the floor number within its factory sets the position
// factor and decides which floor is free. Floor 11 has number 1 and still costs 2 * 10^12.
TEST(FloorMath, CostsByHand) {
    struct Case {
        int floorID, floorNum, level, prestige;
        double levelMul, unlock, upgrade;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 1.0, 0.0, 120.0},          // first floor is free; 10 * 4 * 1 * 3 * 1
        {1, 1, 1, 1, 1.0, 0.0, 240.0},          // prestige doubles the upgrade
        {2, 2, 5, 0, 1.0, 8000.0, 12000.0},     // 2 * 10^3 * 4 ; 100 * 4 * 2 * 3 * 5
        {3, 3, 1, 1, 1.0, 280000.0, 72000.0},   // 2 * 10^4 * 7 * 2 ; 1000 * 4 * 3 * 3 * 1 * 2
        {2, 2, 1, 0, 1e30, 8e33, 2.4e33},       // one factory level
        {11, 1, 1, 0, 1.0, 2e12, 1.2e12},       // factory 2's first floor is not free
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FloorMath::UnlockCost(c.floorID, c.floorNum, c.levelMul, c.prestige), c.unlock)
            << "floor " << c.floorID;
        EXPECT_DOUBLE_EQ(FloorMath::UpgradeCost(c.floorID, c.floorNum, c.level, c.levelMul, c.prestige), c.upgrade)
            << "floor " << c.floorID;
    }
}

// The columns change at different levels. The level step rises on reaching 5, 10, 15 and 25; the
// upgrade step one level later, at 6, 11, 16 and 21, and again at 25. The buff also rises at 20,
// where the level step does not.
TEST(FloorMath, LevelTables) {
    struct Case {
        int level, levelStep, upgradeStep;
        float progress, levelBuff, interval;
    };
    // Rows sit on both sides of the boundaries. Progress counts from the start of the level step:
    // level 11 is 1 of 5 levels, 0.2, but level 16 is 1 of 10, 0.1, since step 4 runs from 15 to
    // 25.
    const Case cases[] = {
        {1, 1, 1, 0.2f, 0.0f, 3.636f},  {4, 1, 1, 0.8f, 0.0f, 3.636f},  {5, 2, 1, 0.0f, 0.1f, 2.0f},
        {6, 2, 2, 0.2f, 0.1f, 2.0f},    {10, 3, 2, 0.0f, 0.2f, 1.176f}, {11, 3, 3, 0.2f, 0.2f, 1.176f},
        {14, 3, 3, 0.8f, 0.2f, 1.176f}, {15, 4, 3, 0.0f, 0.3f, 0.741f}, {16, 4, 4, 0.1f, 0.3f, 0.741f},
        {20, 4, 4, 0.5f, 0.4f, 0.741f}, {21, 4, 5, 0.6f, 0.4f, 0.741f}, {24, 4, 5, 0.9f, 0.4f, 0.741f},
        {25, 5, 6, 1.0f, 0.4f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloorMath::LevelStep(c.level), c.levelStep) << "level " << c.level;
        EXPECT_EQ(FloorMath::UpgradeStep(c.level), c.upgradeStep) << "level " << c.level;
        EXPECT_FLOAT_EQ(FloorMath::LevelStepProgress(c.level), c.progress) << "level " << c.level;
        EXPECT_FLOAT_EQ(FloorMath::FloorLevelBuff(c.level), c.levelBuff) << "level " << c.level;
        EXPECT_EQ(FloorMath::BaseInterval(c.level, kIntervals), c.interval) << "level " << c.level;
    }
}

TEST(FloorMath, UnlockTimerOnWholeSeconds) {
    struct Case {
        int64_t start, now;
        float minutes, left, progress;
    };
    // Time left is start + minutes * 60 - now, never below 0. With the clock set back to 900 it is
    // 1000 + 300 - 900 = 400, more than the whole timer, so progress needs its own lower limit.
    const Case cases[] = {
        {0, 5000, 5.0f, 0.0f, 0.0f},      // no timer started
        {1000, 1000, 5.0f, 300.0f, 0.0f}, // 5 minutes are 300 s
        {1000, 1150, 5.0f, 150.0f, 0.5f},
        {1000, 1299, 5.0f, 1.0f, 299.0f / 300.0f},
        {1000, 1300, 5.0f, 0.0f, 1.0f},
        {1000, 9000, 5.0f, 0.0f, 1.0f},   // ran out while closed
        {1000, 900, 5.0f, 400.0f, 0.0f},  // clock set back: no negative progress
        {1000, 1000, 0.5f, 30.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FloorMath::UnlockTimeLeftSecs(c.start, c.minutes, c.now), c.left) << c.start << " " << c.now;
        EXPECT_FLOAT_EQ(FloorMath::UnlockTimeProgress(c.start, c.minutes, c.now), c.progress)
            << c.start << " " << c.now;
    }
}

TEST(FloorMath, SkipCostPerStartedMinute) {
    EXPECT_EQ(FloorMath::SkipDiamondCost(0.0f), 5);
    EXPECT_EQ(FloorMath::SkipDiamondCost(59.0f), 5);
    EXPECT_EQ(FloorMath::SkipDiamondCost(61.0f), 10);
    EXPECT_EQ(FloorMath::SkipDiamondCost(119.0f), 10);
    // The cost is 5 * (whole minutes + 1), so an exact 120 s counts as three minutes and costs 15.
    // Rounding up would give 10.
    EXPECT_EQ(FloorMath::SkipDiamondCost(120.0f), 15);
    EXPECT_EQ(FloorMath::SkipDiamondCost(300.0f), 30);
}
