#pragma once

#include <cstdint>

namespace Kiln {

// A column of the factory table; the economy does not read it.
enum class FactoryType : int32_t {
    A = 1,
    B = 2,
    C = 3,
};

} // namespace Kiln
