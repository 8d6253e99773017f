#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Kiln {

// The floor formulas on plain numbers, so that every amount a player sees can
// be checked by hand. F is the FloorID (the exponent base), N the FloorNum
// (position in the factory), L the floor level, PL the prestige level.
// Money is double; the bonus sum and the buff factor are single precision and
// widen where they meet money.
class FloorMath {
public:
    static constexpr int kMaxFloorLevel = 25;

    // 10^n, as std::pow(10.0, n) gives it.
    static double Pow10(int exponent);
    // 2^PL: the price and cost factor of a prestige level.
    static double PrestigeProfit(int prestigeLv);
    // S = ((1 + productPrice) + revenue) + achievement, in single precision.
    static float BonusSum(float productPriceProfit, float revenueProfit, float achievementProfit);
    // P = 10^(F-1) * (7L + 3) * 2 * levelMul * 2^PL * S * B; 0 below level 1.
    static double PriceValue(int floorID, int level, int prestigeLv, double levelMul, float bonusSum,
                             float profitMulti);
    // Coins of one checkpoint pass: ten products passing pinNum checkpoints
    // every lapTime seconds earn P per second.
    static double UnitPrice(double priceValue, float productMaxNum, float lapTime, int pinNum);
    // 0 for the very first floor of the game; otherwise 2 * 10^(F+1) * (3N - 2) * levelMul * 2^PL.
    static double UnlockCost(int floorID, int floorNum, double levelMul, int prestigeLv);
    // 10^F * 4 * N * 3 * L * levelMul * 2^PL, at the level before the upgrade.
    static double UpgradeCost(int floorID, int floorNum, int level, double levelMul, int prestigeLv);

    // The launcher's default base production intervals, level L at L-1.
    static const std::array<float, kMaxFloorLevel>& DefaultIntervals();
    // Entry L-1 of the per-level table; levels outside 1..25 read the nearest end.
    static float BaseInterval(int level, std::span<const float> intervalsByLevel);
    static int LevelStep(int level);           // star group: 1-4, 5-9, 10-14, 15-24, 25
    static float FloorLevelBuff(int level);    // product speed bonus of the level
    static int UpgradeStep(int level);         // product-look step: 1-5, 6-10, ..., 21-24, 25
    static float LevelStepProgress(int level); // fill of the current star

    // Unlock timer on wall-clock whole seconds; startSecs 0 means no timer.
    static float UnlockTimeLeftSecs(int64_t startSecs, float unlockMinutes, int64_t nowSecs);
    static float UnlockTimeProgress(int64_t startSecs, float unlockMinutes, int64_t nowSecs);
    // 5 diamonds per started minute left, 5 for under a minute.
    static int SkipDiamondCost(float timeLeftSecs);
};

} // namespace Kiln
