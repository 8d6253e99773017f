#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// Tells how long the machine slept while the game was running. During a
// suspend the system clock moves on and the monotonic clock does not, so a
// frame whose system-clock step exceeds its monotonic step by more than a
// minute slept through the difference. UTC is compared, not local time, so a
// daylight-saving change is no sleep; a clock set forward by hand by more
// than a minute reads as one, as it would across a restart.
class SleepDetector {
public:
    static constexpr double kMinSleepSeconds = 60.0;

    // One frame's readings in seconds. Returns the whole seconds slept since
    // the previous frame, 0 when none (and on the first frame).
    int64_t Frame(double utcSeconds, double monotonicSeconds);
    // Reads the system and the monotonic clock.
    int64_t Frame();

private:
    std::optional<double> mLastGap; // utc - monotonic at the previous frame
};

} // namespace Engine
