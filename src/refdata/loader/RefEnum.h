#pragma once

#include "refdata/loader/CellText.h"

#include <optional>
#include <string_view>

namespace Kiln {

// The name table of an enumeration read from tables. Specialise with
//   static constexpr std::string_view kTypeName;
//   static constexpr std::array<std::pair<std::string_view, E>, N> kMembers;
template <typename E>
struct RefEnumNames;

template <typename E>
struct RefEnum {
    static constexpr std::string_view kTypeName = RefEnumNames<E>::kTypeName;

    // A member name without regard to case, or any integer (as the value).
    static std::optional<E> Parse(std::string_view cell) {
        for (const auto& [name, value] : RefEnumNames<E>::kMembers) {
            if (CellText::EqualsNoCase(name, cell)) return value;
        }
        if (auto number = CellText::ToInt(cell)) return static_cast<E>(*number);
        return std::nullopt;
    }

    static std::string_view Name(E value) {
        for (const auto& [name, v] : RefEnumNames<E>::kMembers) {
            if (v == value) return name;
        }
        return {};
    }
};

} // namespace Kiln
