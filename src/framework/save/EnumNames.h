#pragma once

#include "framework/save/NumberText.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tallow {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The member names of an enumeration whose names are stored or shown (saved
// keys, advert names, logs). Each such enumeration specialises this once,
// next to its declaration, listing every member in declaration order:
//
//   enum class BuffType { Speed, Profit, AutoCollect };
//   template <> struct Tallow::EnumNames<BuffType> {
//       static constexpr Tallow::EnumEntry<BuffType> kEntries[] = {
//           {BuffType::Speed, "Speed"}, {BuffType::Profit, "Profit"}, {BuffType::AutoCollect, "AutoCollect"}};
//   };
//   static_assert(Tallow::EnumNamesAreValid<BuffType>());
//
// The names are the save format: renaming a member breaks old saves.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::kEntries; };

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return std::span<const EnumEntry<E>>(EnumNames<E>::kEntries);
}

// Names non-empty and distinct, values distinct.
template <NamedEnum E>
constexpr bool EnumNamesAreValid() {
    auto entries = EnumEntries<E>();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name.empty()) return false;
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].name == entries[j].name || entries[i].value == entries[j].value) return false;
    }
    return true;
}

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return e.name;
    return std::nullopt;
}

// The member's name, or the decimal number of a value without one.
template <NamedEnum E>
std::string EnumToText(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) return NumberText::FormatLong(static_cast<int64_t>(static_cast<U>(value)));
    else return std::to_string(static_cast<uint64_t>(static_cast<U>(value)));
}

// A member name in any letter case (an exact match preferred), or a decimal
// number within the underlying type, with surrounding white space.
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    text = NumberText::Trim(text);
    if (text.empty()) return std::nullopt;
    for (const auto& e : EnumEntries<E>())
        if (e.name == text) return e.value;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& e : EnumEntries<E>()) {
        if (e.name.size() != text.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < text.size(); ++i) same = lower(e.name[i]) == lower(text[i]);
        if (same) return e.value;
    }
    using U = std::underlying_type_t<E>;
    auto number = NumberText::ParseLong(text);
    if (!number) return std::nullopt;
    if constexpr (std::is_signed_v<U>) {
        if (*number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            *number > static_cast<int64_t>(std::numeric_limits<U>::max()))
            return std::nullopt;
    } else {
        if (*number < 0 || static_cast<uint64_t>(*number) > static_cast<uint64_t>(std::numeric_limits<U>::max()))
            return std::nullopt;
    }
    return static_cast<E>(static_cast<U>(*number));
}

} // namespace Tallow
