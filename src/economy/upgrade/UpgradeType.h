#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kiln {

// Read from the "UpgradeType" column by name.
enum class UpgradeType : int32_t {
    Common = 0, // paid in coins
    Epic = 1,   // paid in diamonds
};

inline constexpr int32_t kUpgradeTypeCount = 2;

std::string_view UpgradeTypeName(UpgradeType type);
// Case-insensitive member name or decimal number; nullopt when neither.
std::optional<UpgradeType> ParseUpgradeType(std::string_view text);

} // namespace Kiln
