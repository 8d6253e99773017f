/*
 * Turns a status into its table name, or into decimal digits when no row matches.
 */
#include "launch/data/GameStatus.h"

#include <charconv>
#include <string>

namespace Kiln {

namespace {

template <typename E, size_t N>
std::string NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [member, name] : table) {
        if (member == value) return std::string(name);
    }
    // The longest int32_t text, "-2147483648", has 11 characters, so it fits. to_chars writes no
    // terminator; res.ptr marks the end.
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int32_t>(value));
    return std::string(buf, res.ptr);
}

} // namespace

std::string StatusName(GameSubStatus status) { return NameOf(kGameSubStatusNames, status); }
std::string StatusName(GameMainStatus status) { return NameOf(kGameMainStatusNames, status); }

} // namespace Kiln
