/*
 * Converts upgrade kinds to names and back by position in one array, so the order of kNames must
 * match the enum values; an out-of-range kind gives an empty name.
 */
#include "economy/upgrade/UpgradeType.h"

#include "economy/upgrade/EnumText.h"

#include <array>

namespace Kiln {

namespace {
constexpr std::array<std::string_view, kUpgradeTypeCount> kNames = {"Common", "Epic"};
}

std::string_view UpgradeTypeName(UpgradeType type) {
    auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= kUpgradeTypeCount) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<UpgradeType> ParseUpgradeType(std::string_view text) {
    auto v = EnumText::Parse(text, kNames);
    if (!v) return std::nullopt;
    return static_cast<UpgradeType>(*v);
}

} // namespace Kiln
