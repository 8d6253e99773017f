/*
 * Turns raw cell text into trimmed views and numbers without consulting the locale. Both number
 * readers trim first, strip a leading plus because from_chars does not accept one, and give a
 * value only when the whole remaining text was consumed, so a caller gets none instead of a
 * partial number.
 */
#include "refdata/loader/CellText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Kiln {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string_view CellText::Trim(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    // The view points into the caller's buffer and must not outlive it; all-blank text ends with b
    // equal to e and gives an empty view.
    return text.substr(b, e - b);
}

bool CellText::EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::optional<int32_t> CellText::ToInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> CellText::ToFloat(std::string_view text) {
    text = Trim(text);
    std::string clean;
    clean.reserve(text.size());
    // Commas are dropped wherever they stand, so "1,234.5" reads 1234.5 and "1,5" reads 15.
    for (char c : text) {
        if (c != ',') clean.push_back(c);
    }
    std::string_view v = clean;
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
        if (!v.empty() && v.front() == '-') return std::nullopt;
    }
    if (v.empty()) return std::nullopt;
    // from_chars also reads "inf" and "nan"; a table never means those.
    for (char c : v) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return std::nullopt;
    }
    float value = 0.0f;
    auto res = std::from_chars(v.data(), v.data() + v.size(), value);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace Kiln
