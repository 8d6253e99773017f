/*
 * Follows the gap between the system clock and the monotonic clock from frame to frame and reports
 * how far it grew.
 */
#include "platform/SleepDetector.h"

#include <chrono>
#include <cmath>

namespace Engine {

int64_t SleepDetector::Frame(double utcSeconds, double monotonicSeconds) {
    const double gap = utcSeconds - monotonicSeconds;
    const double grown = mLastGap ? gap - *mLastGap : 0.0;
    mLastGap = gap;
    // Growth of 90.7 gives 90; exactly 60, a backward step or NaN gives 0.
    if (!(grown > kMinSleepSeconds)) return 0;
    return static_cast<int64_t>(std::floor(grown));
}

int64_t SleepDetector::Frame() {
    using namespace std::chrono;
    const double utc = duration<double>(system_clock::now().time_since_epoch()).count();
    const double mono = duration<double>(steady_clock::now().time_since_epoch()).count();
    return Frame(utc, mono);
}

} // namespace Engine
