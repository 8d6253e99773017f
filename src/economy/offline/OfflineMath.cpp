/*
 * Turns two wall-clock stamps into seconds away, caps them and prices them: an income of 100 per
 * second over 300 seconds at share 0.1 pays 3000.
 */
#include "economy/offline/OfflineMath.h"

#include "economy/coin/Money.h"

#include <algorithm>

namespace Kiln {

int64_t OfflineMath::ElapsedSeconds(int64_t leaveSecs, int64_t nowSecs) {
    return std::max<int64_t>(0, nowSecs - leaveSecs);
}

int64_t OfflineMath::CappedSeconds(int64_t secs, int64_t maxSecs) { return secs > maxSecs ? maxSecs : secs; }

double OfflineMath::Payout(double incomeBasePerSec, int64_t secs, float share) {
    return Money::Clamp(incomeBasePerSec * static_cast<double>(secs) * static_cast<double>(share));
}

} // namespace Kiln
