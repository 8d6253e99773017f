#pragma once

#include "framework/save/LoadBounds.h"

namespace Kiln {

// The one rule for amounts that leave the double range. At factory level 10
// the prices and costs of the upper floors overflow to infinity; the formulas
// keep those values (the display shows "inf"), but:
// - an infinite or NaN cost is never affordable;
// - a balance or pile never holds infinity or NaN: a NaN amount is dropped,
//   and every sum saturates at +/- kMaxMoney.
// kMaxMoney is the largest double that survives the store's 15-digit text
// format unchanged; DBL_MAX itself would round up to 1.79769313486232E+308
// and read back as infinity, poisoning every later save.
class Money {
public:
    static constexpr double kMaxMoney = Tallow::kAmountBounds.hi;

    // True when the balance covers a finite cost.
    static bool CanAfford(double balance, double cost);
    // balance + amount under the rule above.
    static double Add(double balance, double amount);
    // An amount brought into [-kMaxMoney, kMaxMoney]; NaN becomes 0.
    static double Clamp(double amount);
};

} // namespace Kiln
