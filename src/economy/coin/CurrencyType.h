#pragma once

#include <cstdint>
#include <string_view>

namespace Kiln {

// Which icon a coin-fly effect sends to the balance display. The event
// catalogue declares this type with the same underlying type.
enum class CurrencyType : int32_t {
    Cash = 0,
    Diamond = 1,
};

inline std::string_view CurrencyTypeName(CurrencyType type) {
    switch (type) {
    case CurrencyType::Cash: return "Cash";
    case CurrencyType::Diamond: return "Diamond";
    }
    return {};
}

} // namespace Kiln
