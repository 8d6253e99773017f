#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Tallow {

// What a reward is paid in. The names are stored in saved missions and read
// from the tables, so they never change.
enum class RewardType : int32_t {
    Coin = 0,
    Item = 1,
    Diamond = 2,
    DynamicCoin = 3, // seconds of base income, turned into coins when offered
};

} // namespace Tallow

template <>
struct Tallow::EnumNames<Tallow::RewardType> {
    static constexpr Tallow::EnumEntry<Tallow::RewardType> kEntries[] = {
        {Tallow::RewardType::Coin, "Coin"},
        {Tallow::RewardType::Item, "Item"},
        {Tallow::RewardType::Diamond, "Diamond"},
        {Tallow::RewardType::DynamicCoin, "DynamicCoin"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Tallow::RewardType>());
