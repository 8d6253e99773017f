#pragma once

#include <cstdint>
#include <string_view>

namespace Kiln {

// Buff kinds with a stored end time; the name is part of the key.
enum class BuffType : int32_t {
    Profit_2 = 0,
};

inline std::string_view BuffTypeName(BuffType type) {
    switch (type) {
    case BuffType::Profit_2: return "Profit_2";
    }
    return {};
}

} // namespace Kiln
