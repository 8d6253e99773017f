/*
 * Reads the time as a base plus an offset, the base being the system's local time or the simulated
 * counter. Setting the clock changes only the offset, and switching the source keeps it.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

namespace {

int64_t LocalUtcOffsetSeconds(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return static_cast<int64_t>(local.tm_gmtoff);
}

} // namespace

double Clock::SystemLocalSecondsDouble() {
    using namespace std::chrono;
    auto now = system_clock::now();
    double unix = duration<double>(now.time_since_epoch()).count();
    // Floor rather than a plain cast, so times before 1970 also round down: -0.5 gives -1, not 0.
    auto whole = static_cast<std::time_t>(std::floor(unix));
    return unix + static_cast<double>(LocalUtcOffsetSeconds(whole)) + static_cast<double>(kUnixEpochSeconds);
}

double Clock::NowSecondsDouble() {
    double base = sSimulated ? sSimulatedNow : SystemLocalSecondsDouble();
    return base + sOffset;
}

int64_t Clock::NowSeconds() {
    // Truncation toward zero, as the tick count divided by 10^7 would be.
    return static_cast<int64_t>(NowSecondsDouble());
}

void Clock::Set(double secondsSince0001) {
    double base = sSimulated ? sSimulatedNow : SystemLocalSecondsDouble();
    // Replaces any earlier offset: with a base of 1000, Set(1500) leaves 500.
    sOffset = secondsSince0001 - base;
}

bool Clock::SetFromUnix(int64_t unixSeconds) {
    // Keeps the sum below from overflowing. The later check is still needed: the lowest stamp in a
    // zone one hour behind UTC gives -3600.
    if (unixSeconds < -kUnixEpochSeconds || unixSeconds > kMaxUnixSeconds) return false;
    auto t = static_cast<std::time_t>(unixSeconds);
    const double local = static_cast<double>(unixSeconds + LocalUtcOffsetSeconds(t) + kUnixEpochSeconds);
    if (!InRange(local)) return false;
    Set(local);
    return true;
}

void Clock::UseSystem() { sSimulated = false; }

void Clock::UseSimulated(double startSecondsSince0001) {
    sSimulated = true;
    sSimulatedNow = startSecondsSince0001;
}

void Clock::Advance(double realSeconds) {
    if (sSimulated && realSeconds > 0.0) sSimulatedNow += realSeconds;
}

void Clock::Reset() {
    sOffset = 0.0;
    sSimulated = false;
    sSimulatedNow = 0.0;
}

} // namespace Engine
