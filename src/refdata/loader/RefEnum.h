#pragma once

#include "framework/save/EnumNames.h"
#include "refdata/loader/CellText.h"

#include <optional>
#include <string_view>

namespace Kiln {

// The name table of an enumeration read from tables. Specialise with
//   static constexpr std::string_view kTypeName;
//   static constexpr std::array<std::pair<std::string_view, E>, N> kMembers;
// An enumeration that is also stored in saved keys keeps its one name table
// in Tallow::EnumNames instead; tables read that one, and kTypeName is the
// enumeration's own name.
template <typename E>
struct RefEnumNames {};

template <typename E>
concept HasRefEnumNames = requires { RefEnumNames<E>::kMembers; };

template <typename E>
struct RefEnum {
    static constexpr std::string_view TypeNameOf() {
        if constexpr (HasRefEnumNames<E>) {
            return RefEnumNames<E>::kTypeName;
        } else {
            std::string_view sig = __PRETTY_FUNCTION__;
            size_t begin = sig.find("E = ");
            if (begin == std::string_view::npos) return sig;
            begin += 4;
            size_t end = sig.find_first_of(";]", begin);
            std::string_view full = sig.substr(begin, end - begin);
            size_t colon = full.rfind("::");
            return colon == std::string_view::npos ? full : full.substr(colon + 2);
        }
    }
    static constexpr std::string_view kTypeName = TypeNameOf();

    // A member name without regard to case, or any integer (as the value).
    static std::optional<E> Parse(std::string_view cell) {
        if constexpr (HasRefEnumNames<E>) {
            for (const auto& [name, value] : RefEnumNames<E>::kMembers) {
                if (CellText::EqualsNoCase(name, cell)) return value;
            }
        } else {
            for (const auto& entry : Tallow::EnumEntries<E>()) {
                if (CellText::EqualsNoCase(entry.name, cell)) return entry.value;
            }
        }
        if (auto number = CellText::ToInt(cell)) return static_cast<E>(*number);
        return std::nullopt;
    }

    // The member's name; empty for a value without one.
    static std::string_view Name(E value) {
        if constexpr (HasRefEnumNames<E>) {
            for (const auto& [name, v] : RefEnumNames<E>::kMembers) {
                if (v == value) return name;
            }
            return {};
        } else {
            return Tallow::EnumName(value).value_or(std::string_view{});
        }
    }
};

} // namespace Kiln
