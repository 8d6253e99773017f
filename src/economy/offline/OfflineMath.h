#pragma once

#include <cstdint>

namespace Kiln {

// The offline payout on plain numbers.
class OfflineMath {
public:
    // Seconds away since the stored leave time. A device clock set back
    // between leaving and returning gives a negative difference; it counts as
    // no time away, so a return never takes coins.
    static int64_t ElapsedSeconds(int64_t leaveSecs, int64_t nowSecs);
    static int64_t CappedSeconds(int64_t secs, int64_t maxSecs);
    // income * secs * share, kept finite by the money rule.
    static double Payout(double incomeBasePerSec, int64_t secs, float share);
};

} // namespace Kiln
