#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kiln {

// Locale-free reading of table cells.
class CellText {
public:
    // Strips spaces, tabs, carriage returns and other ASCII white space.
    static std::string_view Trim(std::string_view text);
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
    static bool EqualsNoCase(std::string_view a, std::string_view b);

    // A whole decimal 32-bit integer with an optional sign; surrounding white
    // space is allowed. Anything else (empty, "1.5", "12abc", overflow) is none.
    static std::optional<int32_t> ToInt(std::string_view text);
    // A finite 32-bit float in the en-US form: "." decimal point, optional
    // exponent, "," group separators ignored. Non-finite or out of range is none.
    static std::optional<float> ToFloat(std::string_view text);
};

} // namespace Kiln
