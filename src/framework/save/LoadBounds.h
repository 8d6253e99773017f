#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <string_view>

namespace Tallow {

// The range a saved number must lie in when it is read back. A save edited
// by hand, written by a broken build or damaged on disk may hold anything;
// the game takes only what its rules could have produced. A value outside is
// brought to the nearest end (NaN to the low end) and the repair is logged
// once, with the key, when the key loads; the repaired value is what the
// next write stores.
template <typename T>
struct LoadBounds {
    T lo;
    T hi;
};

// Amounts of money and play time: finite and never negative. The top is the
// largest double that survives the store's 15-digit text unchanged (the
// largest double itself would round up and read back as infinity).
inline constexpr LoadBounds<double> kAmountBounds{0.0, 1.79769313486231e308};

// Wall-clock stamps: seconds since 0001-01-01, within the years 1 to 9999
// the clock keeps to, so that the arithmetic on them cannot overflow.
inline constexpr LoadBounds<int64_t> kStampBounds{0, static_cast<int64_t>(Engine::Clock::kMaxSeconds)};

// The value brought into bounds; logs "<key> held <value>; repaired to <value>".
double RepairLoaded(std::string_view key, double value, LoadBounds<double> bounds);
int32_t RepairLoaded(std::string_view key, int32_t value, LoadBounds<int32_t> bounds);
int64_t RepairLoaded(std::string_view key, int64_t value, LoadBounds<int64_t> bounds);

} // namespace Tallow
