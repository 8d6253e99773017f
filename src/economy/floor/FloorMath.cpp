/*
 * Holds the floor formulas as functions of plain numbers: price value, costs, intervals, level
 * steps and the unlock timer. FloorInfo supplies the inputs and keeps the results. Prices and
 * costs grow tenfold per floor id and double per prestige level, and all of them carry the
 * factory's level multiplier, so they are computed in double.
 */
#include "economy/floor/FloorMath.h"

#include <algorithm>
#include <cmath>

namespace Kiln {

namespace {

// 10^n for every exponent a finite double can hold, the same values
// std::pow gives, without its cost on every price recomputation.
struct Pow10Table {
    // Beyond these bounds a double has already become 0 or infinity. The offset makes the index
    // non-negative: exponent 0 is at index 330.
    static constexpr int kMin = -330;
    static constexpr int kMax = 310;
    std::array<double, kMax - kMin + 1> values{};
    Pow10Table() {
        for (int n = kMin; n <= kMax; ++n) values[static_cast<size_t>(n - kMin)] = std::pow(10.0, n);
    }
};

} // namespace

double FloorMath::Pow10(int exponent) {
    static const Pow10Table table;
    if (exponent < Pow10Table::kMin || exponent > Pow10Table::kMax) return std::pow(10.0, exponent);
    return table.values[static_cast<size_t>(exponent - Pow10Table::kMin)];
}

const std::array<float, FloorMath::kMaxFloorLevel>& FloorMath::DefaultIntervals() {
    // One entry per level, starting with level 1 at index 0. The interval drops at levels 5, 10,
    // 15 and 25, the same levels at which LevelStep moves on.
    static const std::array<float, kMaxFloorLevel> kIntervals = {
        3.636f, 3.636f, 3.636f, 3.636f, 2.0f,   2.0f,   2.0f,   2.0f,   2.0f,   1.176f, 1.176f, 1.176f, 1.176f,
        1.176f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.741f, 0.5f,
    };
    return kIntervals;
}

// Two to the power of the prestige level: 0 gives 1, 3 gives 8.
double FloorMath::PrestigeProfit(int prestigeLv) { return std::ldexp(1.0, prestigeLv); }

// The profits add up instead of multiplying: 0.5, 0.25 and 0.25 give a factor of 2. The brackets
// fix the order of the float additions, and another order could round differently.
float FloorMath::BonusSum(float productPriceProfit, float revenueProfit, float achievementProfit) {
    return ((1.0f + productPriceProfit) + revenueProfit) + achievementProfit;
}

// Floor 2 at level 5 with all other factors 1 gives 10 * 38 * 2 = 760. Level 0 is a locked floor
// and earns nothing.
double FloorMath::PriceValue(int floorID, int level, int prestigeLv, double levelMul, float bonusSum,
                             float profitMulti) {
    if (level < 1) return 0.0;
    return Pow10(floorID - 1) * (7.0 * level + 3.0) * 2.0 * levelMul * PrestigeProfit(prestigeLv) *
           static_cast<double>(bonusSum) * static_cast<double>(profitMulti);
}

double FloorMath::UnitPrice(double priceValue, float productMaxNum, float lapTime, int pinNum) {
    return priceValue / static_cast<double>(productMaxNum) * static_cast<double>(lapTime) /
           static_cast<double>(pinNum);
}

// Floor 1 is free. Floor id 2 with floor number 2 costs 2 * 1000 * 4 = 8000 before the
// multipliers.
double FloorMath::UnlockCost(int floorID, int floorNum, double levelMul, int prestigeLv) {
    if (floorID == 1) return 0.0;
    return 2.0 * Pow10(floorID + 1) * (3.0 * floorNum - 2.0) * levelMul * PrestigeProfit(prestigeLv);
}

// Uses the level before the upgrade: floor 1, number 1, at level 3 costs 10 * 4 * 3 * 3 = 360.
double FloorMath::UpgradeCost(int floorID, int floorNum, int level, double levelMul, int prestigeLv) {
    return Pow10(floorID) * 4.0 * floorNum * 3.0 * level * levelMul * PrestigeProfit(prestigeLv);
}

float FloorMath::BaseInterval(int level, std::span<const float> intervalsByLevel) {
    if (intervalsByLevel.empty()) return 1.0f;
    int last = static_cast<int>(intervalsByLevel.size()) - 1;
    // Level 0 uses the first entry and a level past the table the last one, so the index stays in
    // range.
    int index = std::clamp(level - 1, 0, last);
    return intervalsByLevel[static_cast<size_t>(index)];
}

int FloorMath::LevelStep(int level) {
    if (level < 5) return 1;
    if (level < 10) return 2;
    if (level < 15) return 3;
    if (level < kMaxFloorLevel) return 4;
    return 5;
}

float FloorMath::FloorLevelBuff(int level) {
    if (level < 5) return 0.0f;
    if (level < 10) return 0.1f;
    if (level < 15) return 0.2f;
    if (level < 20) return 0.3f;
    return 0.4f;
}

// The upper bounds are inclusive, unlike those of LevelStep: level 5 is still step 1 here but
// already step 2 there.
int FloorMath::UpgradeStep(int level) {
    if (level <= 5) return 1;
    if (level <= 10) return 2;
    if (level <= 15) return 3;
    if (level <= 20) return 4;
    if (level < kMaxFloorLevel) return 5;
    return 6;
}

// Steps are five levels long up to level 14, then one step runs from 15 to 25. Level 7 gives 0.4,
// level 20 gives 0.5 and level 25 gives 1.
float FloorMath::LevelStepProgress(int level) {
    if (level <= 14) return static_cast<float>(level % 5) / 5.0f;
    return static_cast<float>(level - 15) / 10.0f;
}

// Started at 1000 with 2 minutes, at 1050 there are 70 seconds left. Never negative, and 0 when no
// timer was started.
float FloorMath::UnlockTimeLeftSecs(int64_t startSecs, float unlockMinutes, int64_t nowSecs) {
    if (startSecs < 1) return 0.0f;
    auto durationSecs = static_cast<int64_t>(unlockMinutes * 60.0f);
    return static_cast<float>(std::max<int64_t>(0, startSecs + durationSecs - nowSecs));
}

float FloorMath::UnlockTimeProgress(int64_t startSecs, float unlockMinutes, int64_t nowSecs) {
    if (startSecs <= 0) return 0.0f;
    float durationSecs = unlockMinutes * 60.0f;
    // A waiting floor with no duration is excluded by the table contract;
    // treat it as complete rather than divide by zero.
    if (durationSecs <= 0.0f) return 1.0f;
    // The clamp holds the result at 0 if the clock was set back before the start, and at 1 once
    // the time is over.
    float progress = static_cast<float>(nowSecs - startSecs) / durationSecs;
    return std::clamp(progress, 0.0f, 1.0f);
}

// Five diamonds per full minute left plus five: 70 seconds cost 10, and anything under a minute
// costs 5.
int FloorMath::SkipDiamondCost(float timeLeftSecs) {
    return 5 * static_cast<int>(timeLeftSecs / 60.0f) + 5;
}

} // namespace Kiln
