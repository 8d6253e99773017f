/*
 * Turns text into an index of the caller's name table. Names are tried first, ignoring the case of
 * ASCII letters, then the whole text is read as a decimal number within the table's range, so a
 * returned value can index the table directly.
 */
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string_view>

namespace Kiln {

// Name-table lookups shared by the upgrade enumerations: a member name in any
// letter case, or the member's decimal number.
class EnumText {
public:
    static std::optional<int> Parse(std::string_view text, std::span<const std::string_view> names) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (EqualsIgnoreCase(text, names[i])) return static_cast<int>(i);
        }
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Digits must fill the whole text: with eight names, "7" gives 7, while "7x", "8" and "-1"
        // give nullopt.
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        if (value < 0 || static_cast<size_t>(value) >= names.size()) return std::nullopt;
        return value;
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
            if (x != y) return false;
        }
        return true;
    }
};

} // namespace Kiln
