/*
 * Builds event names from a fixed prefix and zero-padded numbers joined by underscores, with
 * Padded doing the number formatting for every builder.
 */
#include "data/AnalyticsEventName.h"

#include <charconv>
#include <cstdint>

namespace Kiln {

std::string AnalyticsEventName::Padded(int value, int digits) {
    // Widened so that the magnitude of INT_MIN is representable.
    const int64_t wide = value;
    const uint64_t magnitude = wide < 0 ? static_cast<uint64_t>(-wide) : static_cast<uint64_t>(wide);
    char buf[24];
    // The largest magnitude, 2147483648, has 10 digits, so the buffer always suffices and the
    // error code needs no check.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    const auto length = static_cast<int>(res.ptr - buf);
    std::string out;
    if (wide < 0) out += '-';
    // The sign is not counted: -7 with 3 digits gives "-007", while 12345 with 4 gets no zeros.
    if (length < digits) out.append(static_cast<size_t>(digits - length), '0');
    out.append(buf, res.ptr);
    return out;
}

std::string AnalyticsEventName::FactoryUnlock(int facID) { return "FactoryUnlock:" + Padded(facID, 4); }

std::string AnalyticsEventName::FloorUnlock(int facID, int floorNum) {
    return "FloorUnlock:" + Padded(facID, 4) + "_" + Padded(floorNum, 3);
}

std::string AnalyticsEventName::PrestigeUp(int facID, int floorNum, int level) {
    return "PrestigeUp:" + Padded(facID, 4) + "_" + Padded(floorNum, 3) + "_" + Padded(level, 3);
}

std::string AnalyticsEventName::FactoryUpLevel(int facID, int level) {
    return "FactoryUpLevel:" + Padded(facID, 4) + "_" + Padded(level, 3);
}

} // namespace Kiln
