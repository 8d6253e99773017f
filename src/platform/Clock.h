#pragma once

#include <cstdint>

namespace Engine {

// The wall clock: the device's local date and time, counted in seconds since
// 0001-01-01 00:00 local time. Every stored timestamp of the game uses it.
//
// Two sources: the system clock (the windowed game), or a simulated clock that
// starts at a given reading and moves only with the frames the loop runs, so
// that a headless run is deterministic and "advance 3600" also moves every
// wall-clock timer by an hour. An offset applies to both, so tests and the
// automation driver can travel in time.
class Clock {
public:
    // Seconds between 0001-01-01 and 1970-01-01.
    static constexpr int64_t kUnixEpochSeconds = 62135596800LL;
    // The last second of the year 9999. Readings, stamps and offsets keep to
    // years 1 to 9999, so that every stamp fits the save's integers and the
    // arithmetic on them cannot overflow.
    static constexpr double kMaxSeconds = 315537897599.0;
    static constexpr int64_t kMaxUnixSeconds = 253402300799LL;
    static bool InRange(double secondsSince0001) { return secondsSince0001 >= 0.0 && secondsSince0001 <= kMaxSeconds; }

    static double NowSecondsDouble();
    static int64_t NowSeconds();

    // The system's local time right now, ignoring simulation and offset.
    static double SystemLocalSecondsDouble();

    static double Offset() { return sOffset; }
    static void Offset(double seconds) { sOffset = seconds; }
    static void AddOffset(double seconds) { sOffset += seconds; }
    // Moves the clock so that it reads the given value now.
    static void Set(double secondsSince0001);
    // Same, from a Unix time stamp in UTC, shifted to local time. False (and
    // the clock unchanged) when the local reading would leave years 1 to 9999.
    static bool SetFromUnix(int64_t unixSeconds);

    static void UseSystem();
    static void UseSimulated(double startSecondsSince0001);
    static bool IsSimulated() { return sSimulated; }
    // Called by the loop with each frame's real delta.
    static void Advance(double realSeconds);

    static void Reset();

private:
    static inline double sOffset = 0.0;
    static inline bool sSimulated = false;
    static inline double sSimulatedNow = 0.0;
};

} // namespace Engine
