#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// What a shop item sells: seconds of base income at once, or the profit
// doubler for seconds.
enum class ItemType : int32_t { TimeWarp = 0, Boost = 1 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::ItemType> {
    static constexpr Tallow::EnumEntry<Kiln::ItemType> kEntries[] = {
        {Kiln::ItemType::TimeWarp, "TimeWarp"},
        {Kiln::ItemType::Boost, "Boost"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::ItemType>());
