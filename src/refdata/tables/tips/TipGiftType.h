#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// The two kinds of gift tip: a cash gift, or a gold product sold for coins.
enum class TipGiftType : int32_t { None = 0, Cash = 1, GoldProduct = 2 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::TipGiftType> {
    static constexpr Tallow::EnumEntry<Kiln::TipGiftType> kEntries[] = {
        {Kiln::TipGiftType::None, "None"},
        {Kiln::TipGiftType::Cash, "Cash"},
        {Kiln::TipGiftType::GoldProduct, "GoldProduct"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::TipGiftType>());
