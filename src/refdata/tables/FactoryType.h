#pragma once

#include "refdata/loader/RefEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace Kiln {

// The factory table's type column; the economy does not use it.
enum class FactoryType : int { A = 1, B = 2, C = 3 };

template <>
struct RefEnumNames<FactoryType> {
    static constexpr std::string_view kTypeName = "FactoryType";
    static constexpr std::array<std::pair<std::string_view, FactoryType>, 3> kMembers{{
        {"A", FactoryType::A},
        {"B", FactoryType::B},
        {"C", FactoryType::C},
    }};
};

} // namespace Kiln
