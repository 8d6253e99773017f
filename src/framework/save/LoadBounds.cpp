/*
 * Brings numbers read from a save into an inclusive range. Each overload compares the value with
 * both ends and hands a misfit to one shared helper, which logs the repair and returns the
 * replacement.
 */
#include "framework/save/LoadBounds.h"

#include "framework/save/NumberText.h"
#include "platform/Log.h"

#include <cmath>

namespace Tallow {

namespace {

// The caller passes its own formatter, so the log shows a double in the save's text form.
template <typename T, typename Text>
T Repaired(std::string_view key, T value, T repaired, Text text) {
    Engine::Log::Warning("Save: {} held {}; repaired to {}", key, text(value), text(repaired));
    return repaired;
}

} // namespace

double RepairLoaded(std::string_view key, double value, LoadBounds<double> bounds) {
    auto text = [](double v) { return NumberText::FormatDouble(v); };
    // Comparisons with NaN are false, so without the explicit test NaN would pass both checks and
    // be returned.
    if (std::isnan(value) || value < bounds.lo) return Repaired(key, value, bounds.lo, text);
    if (value > bounds.hi) return Repaired(key, value, bounds.hi, text);
    return value;
}

int32_t RepairLoaded(std::string_view key, int32_t value, LoadBounds<int32_t> bounds) {
    auto text = [](int32_t v) { return std::to_string(v); };
    if (value < bounds.lo) return Repaired(key, value, bounds.lo, text);
    if (value > bounds.hi) return Repaired(key, value, bounds.hi, text);
    return value;
}

int64_t RepairLoaded(std::string_view key, int64_t value, LoadBounds<int64_t> bounds) {
    auto text = [](int64_t v) { return std::to_string(v); };
    // With bounds 0 to 100, -5 becomes 0, 101 becomes 100, and both 0 and 100 pass unchanged.
    if (value < bounds.lo) return Repaired(key, value, bounds.lo, text);
    if (value > bounds.hi) return Repaired(key, value, bounds.hi, text);
    return value;
}

} // namespace Tallow
