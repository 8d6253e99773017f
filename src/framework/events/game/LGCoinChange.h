#pragma once

#include "framework/events/GameEvent.h"

namespace Tallow {

// Every change of the coin balance. The balance reuses one object: read the fields during the call.
class LGCoinChange : public GameEvent {
public:
    LGCoinChange() = default;
    LGCoinChange(double aNewVal, double aOldVal, double aChangeVal)
        : mNewVal(aNewVal), mOldVal(aOldVal), mChangeVal(aChangeVal) {}

    double mNewVal = 0.0;
    double mOldVal = 0.0;
    double mChangeVal = 0.0;
};

} // namespace Tallow
