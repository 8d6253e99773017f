/*
 * Keeps sums finite and refuses costs that are not, using plain comparisons and clamps.
 */
#include "economy/coin/Money.h"

#include <cmath>

namespace Kiln {

bool Money::CanAfford(double balance, double cost) {
    return std::isfinite(cost) && balance >= cost;
}

double Money::Clamp(double amount) {
    if (std::isnan(amount)) return 0.0;
    if (amount > kMaxMoney) return kMaxMoney;
    if (amount < -kMaxMoney) return -kMaxMoney;
    return amount;
}

// Two balances of kMaxMoney add up to infinity, which the outer clamp brings back to kMaxMoney.
double Money::Add(double balance, double amount) {
    if (std::isnan(amount)) return Clamp(balance);
    // Clamping first keeps inf + (-inf) from producing NaN.
    return Clamp(Clamp(balance) + Clamp(amount));
}

} // namespace Kiln
