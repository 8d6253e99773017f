#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tallow {

// The text forms of numbers in saved games. They are the save format: a text
// written by one version must read back identically in the next, so nothing
// here depends on the locale.
//
// Doubles: general format with 15 significant digits. Fixed notation while
// the decimal exponent of the rounded value lies in [-4, 14] (0.0001,
// 1234.5, 123456789012345), scientific otherwise with a mantissa without
// trailing zeros, "E", the exponent's sign and at least two exponent digits
// (1E-05, 1E+20, 1.23456789012346E+17). Negative zero is "-0"; NaN and the
// infinities are "NaN", "Infinity", "-Infinity".
class NumberText {
public:
    using DoubleBuffer = std::array<char, 32>;

    static std::string FormatDouble(double value);
    // Same, into a caller's buffer, for writes that happen every frame.
    static std::string_view FormatDouble(double value, DoubleBuffer& buffer);

    // Accepts surrounding white space, a leading sign, "," group separators
    // in the integer part (after its first digit), a decimal point, an
    // exponent, and "NaN", "Infinity" or "∞" in any letter case. Magnitudes
    // beyond the double range read as infinity, below it as zero.
    static std::optional<double> ParseDouble(std::string_view text);

    // Decimal digits with a leading "-" when negative.
    static std::string FormatLong(int64_t value);
    // Strict: surrounding white space and one leading sign allowed, then
    // decimal digits only; out of range does not parse.
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<int32_t> ParseInt(std::string_view text);

    // Space, tab, line feed, vertical tab, form feed, carriage return.
    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

} // namespace Tallow
