#pragma once

#include "framework/save/EnumNames.h"

namespace Tallow {

// How large numbers are shown: magnitude letters (1.23K, 45.6aa), scientific
// (1.23e3) or engineering, whose exponent is a multiple of three (12.3e3).
// The names are stored in the save.
enum class NumberNotation { Letters, Scientific, Engineering };

} // namespace Tallow

template <>
struct Tallow::EnumNames<Tallow::NumberNotation> {
    static constexpr Tallow::EnumEntry<Tallow::NumberNotation> kEntries[] = {
        {Tallow::NumberNotation::Letters, "Letters"},
        {Tallow::NumberNotation::Scientific, "Scientific"},
        {Tallow::NumberNotation::Engineering, "Engineering"}};
};
static_assert(Tallow::EnumNamesAreValid<Tallow::NumberNotation>());
