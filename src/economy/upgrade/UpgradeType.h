#pragma once

#include "refdata/loader/RefEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Kiln {

// Read from the "UpgradeType" column by name.
enum class UpgradeType : int32_t {
    Common = 0, // paid in coins
    Epic = 1,   // paid in diamonds
};

template <>
struct RefEnumNames<UpgradeType> {
    static constexpr std::string_view kTypeName = "UpgradeType";
    static constexpr std::array<std::pair<std::string_view, UpgradeType>, 2> kMembers{{
        {"Common", UpgradeType::Common},
        {"Epic", UpgradeType::Epic},
    }};
};

inline std::string_view UpgradeTypeName(UpgradeType type) { return RefEnum<UpgradeType>::Name(type); }

} // namespace Kiln
