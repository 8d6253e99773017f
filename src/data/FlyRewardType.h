#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace Kiln {

// Kinds of flying reward. A name is also the name of the matching model child
// inside the flying object.
enum class FlyRewardType : int32_t { AddHero = 0, AutoCollect = 1, Boost = 2, Coin = 3, Profit = 4 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::FlyRewardType> {
    static constexpr Tallow::EnumEntry<Kiln::FlyRewardType> kEntries[] = {
        {Kiln::FlyRewardType::AddHero, "AddHero"},
        {Kiln::FlyRewardType::AutoCollect, "AutoCollect"},
        {Kiln::FlyRewardType::Boost, "Boost"},
        {Kiln::FlyRewardType::Coin, "Coin"},
        {Kiln::FlyRewardType::Profit, "Profit"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::FlyRewardType>());

