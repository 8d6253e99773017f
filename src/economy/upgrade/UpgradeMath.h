#pragma once

#include "economy/upgrade/ProfitType.h"

#include <string>

namespace Kiln {

// Research cost and profit texts on plain numbers.
class UpgradeMath {
public:
    // Diamonds: G * L + B in single precision, widened.
    static double EpicCost(float grindRate, int level, int baseCost);
    // Coins: x = 2 * (G * ((L + 1) * 0.43)) in single precision; k = trunc(x),
    // f = x mod 1; cost = 10^k * (10^(10F - 10) * B) * (1 + f) * (1 - r).
    // The cost grows tenfold each time x passes a whole number, and every
    // later factory multiplies it by 10^10.
    static double CommonCost(float grindRate, int level, int baseCost, int curFacID, float researchCostProfit);
    // The profit of lv levels as the rows show it: "+12%", "+1.5 min", "-5%".
    static std::string ProfitStr(ProfitType type, float profitPerLevel, int lv);
};

} // namespace Kiln
