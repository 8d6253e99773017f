/*
 * Turns numbers into save text and back, using to_chars and from_chars so that no locale plays a
 * part. Formatting a double first rounds it to scientific form, then lays the digits out again as
 * fixed or scientific text. Parsing a double checks the grammar by hand, builds a cleaned copy for
 * from_chars and settles out-of-range results itself. Both integer widths share one strict parser.
 */
#include "framework/save/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tallow {

namespace {

constexpr int kSignificantDigits = 15;
// Beyond this an exponent only says "overflow" or "underflow".
constexpr int kExponentCap = 100000;
// 1.79769313486232E+308 (the largest double in the save format) over 1E+10.
constexpr double kLargestSavedMax = 1.79769313486232e298;

// Folds only ASCII letters; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = NumberText::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // One sign has been removed by now, so a second one, as in "+-5", fails here.
    if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    // Parsed as the magnitude so that the most negative value fits.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Rejects magnitudes beyond 64 bits and leftover characters, as in "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    if (!negative) {
        if (magnitude > kMax) return std::nullopt;
        return static_cast<Int>(magnitude);
    }
    if (magnitude > kMax + 1) return std::nullopt;
    // For int32_t this is the magnitude 2147483648, one more than the largest positive value. It
    // is returned directly because negating it as an Int would overflow.
    if (magnitude == kMax + 1) return std::numeric_limits<Int>::min();
    return static_cast<Int>(-static_cast<Int>(magnitude));
}

} // namespace

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string NumberText::FormatDouble(double value) {
    DoubleBuffer buffer;
    return std::string(FormatDouble(value, buffer));
}

// The result is a view into the buffer, except for NaN and the infinities, which are literals, so
// the buffer must outlive the view. The longest text, such as -1.23456789012346E-308, has 22
// characters and fits in the 32.
std::string_view NumberText::FormatDouble(double value, DoubleBuffer& buffer) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // d.dddddddddddddde±XX: the value rounded to 15 significant digits.
    char sci[40];
    // Rounding comes first so that the exponent tested below is that of the rounded value:
    // 999999999999999.9 becomes 1.00000000000000e+15 and is written as 1E+15. The precision counts
    // digits after the point, hence the minus one.
    auto [sciEnd, ec] =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, kSignificantDigits - 1);
    (void)ec; // 40 characters always suffice
    std::string_view s(sci, static_cast<size_t>(sciEnd - sci));
    // Read from the text rather than by comparing with zero, so that negative zero keeps its sign.
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const size_t ePos = s.find('e');

    char digits[kSignificantDigits];
    size_t count = 0;
    digits[count++] = s[0];
    // Index 1 holds the decimal point. Trailing zeros are then dropped, but the first digit stays,
    // so zero still has one digit.
    for (size_t i = 2; i < ePos && count < kSignificantDigits; ++i) digits[count++] = s[i];
    while (count > 1 && digits[count - 1] == '0') --count;

    int exponent = 0;
    std::string_view e = s.substr(ePos + 1);
    const bool negativeExponent = e.front() == '-';
    // Skips the exponent's sign, because from_chars does not accept a "+".
    std::from_chars(e.data() + 1, e.data() + e.size(), exponent);
    if (negativeExponent) exponent = -exponent;

    char* out = buffer.data();
    if (negative) *out++ = '-';
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent >= 0) {
            // Pads with zeros once the digits run out: 1200 has digits 12 and exponent 3. For
            // 1234.5 this writes 1234 and the fraction part adds .5.
            for (int i = 0; i <= exponent; ++i) *out++ = static_cast<size_t>(i) < count ? digits[i] : '0';
            if (count > static_cast<size_t>(exponent) + 1) {
                *out++ = '.';
                for (size_t i = static_cast<size_t>(exponent) + 1; i < count; ++i) *out++ = digits[i];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            // Exponent -4 writes three zeros before the digits, giving 0.0001; exponent -1 writes
            // none.
            for (int i = -1; i > exponent; --i) *out++ = '0';
            for (size_t i = 0; i < count; ++i) *out++ = digits[i];
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            for (size_t i = 1; i < count; ++i) *out++ = digits[i];
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *out++ = '0';
        out = std::to_chars(out, buffer.data() + buffer.size(), magnitude).ptr;
    }
    return std::string_view(buffer.data(), static_cast<size_t>(out - buffer.data()));
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (EqualsNoCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
    if (EqualsNoCase(text, "Infinity") || text == "\xE2\x88\x9E") return sign * std::numeric_limits<double>::infinity();

    // Rebuilt without group separators for from_chars.
    std::string clean;
    clean.reserve(text.size() + 1);
    if (negative) clean.push_back('-');
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    // Positions of the first nonzero digit on each side of the point, -1 while there is none. They
    // matter only if the result is out of range.
    int firstNonZeroInt = -1, firstNonZeroFrac = -1;
    // Commas after the first digit are dropped wherever they stand, so "1,234" and "12,34" both
    // read 1234.
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            if (c != '0' && firstNonZeroInt < 0) firstNonZeroInt = static_cast<int>(intDigits);
            clean.push_back(c);
            ++intDigits;
        } else if (c == ',' && intDigits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            if (text[i] != '0' && firstNonZeroFrac < 0) firstNonZeroFrac = static_cast<int>(fracDigits);
            clean.push_back(text[i]);
            ++fracDigits;
        }
    }
    // One side of the point may be empty, as in "5." or ".5", but not both.
    if (intDigits + fracDigits == 0) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j >= text.size() || !IsDigit(text[j])) return std::nullopt;
        // Digits past the cap are consumed but not added, which keeps the exponent from
        // overflowing an int.
        for (; j < text.size() && IsDigit(text[j]); ++j)
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
        if (negativeExponent) exponent = -exponent;
        i = j;
    }
    if (i != text.size()) return std::nullopt;

    const size_t mantissaSize = clean.size();
    // Cuts the text back to its mantissa and appends a fresh exponent, so it can be called again:
    // "1.5e3" scaled down by 10 is parsed as 1.5e-7. Each call rewrites the text, so an earlier
    // end pointer must not be used afterwards.
    auto parseScaled = [&](int scaleDown, double& out) {
        clean.resize(mantissaSize);
        clean.push_back('e');
        clean += std::to_string(exponent - scaleDown);
        return std::from_chars(clean.data(), clean.data() + clean.size(), out, std::chars_format::general);
    };
    double value = 0.0;
    auto [end, ec] = parseScaled(0, value);
    if (ec == std::errc::result_out_of_range) {
        // The decimal exponent of the leading digit decides: too large for a
        // double is infinity, too small is zero.
        int lead = firstNonZeroInt >= 0 ? static_cast<int>(intDigits) - firstNonZeroInt - 1 : -(firstNonZeroFrac + 1);
        // For "0.005e-400" the lead is -3 and the sum -403, so the result is zero with the text's
        // sign.
        if (lead + exponent <= 0) return sign * 0.0;
        // The largest doubles are written rounded up to 1.79769313486232E+308,
        // just past the range; that text is a saved finite value, not infinity.
        double scaled = 0.0;
        // Dividing by 1E+10 brings the value back into range for comparison: 1.79769313486232E+308
        // gives the largest double, while 1.8E+308 gives infinity. The text keeps its minus sign,
        // hence fabs.
        if (parseScaled(10, scaled).ec == std::errc() && std::fabs(scaled) <= kLargestSavedMax)
            return sign * std::numeric_limits<double>::max();
        return sign * std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
    return value;
}

std::string NumberText::FormatLong(int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::optional<int64_t> NumberText::ParseLong(std::string_view text) { return ParseInteger<int64_t>(text); }

std::optional<int32_t> NumberText::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }

} // namespace Tallow
