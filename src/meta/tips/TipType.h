#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// The kind of a pending tip. Cash gifts and gold products are both Gift
// tips; their gift record tells them apart.
enum class TipType : int32_t { Guide = 0, News = 1, Gift = 2 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::TipType> {
    static constexpr Tallow::EnumEntry<Kiln::TipType> kEntries[] = {
        {Kiln::TipType::Guide, "Guide"},
        {Kiln::TipType::News, "News"},
        {Kiln::TipType::Gift, "Gift"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::TipType>());
