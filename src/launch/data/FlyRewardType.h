#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Kiln {

// Kinds of flying reward. A name is also the name of the matching model child
// inside the flying object.
enum class FlyRewardType : int32_t { AddHero = 0, AutoCollect = 1, Boost = 2, Coin = 3, Profit = 4 };

inline constexpr std::array<std::pair<FlyRewardType, std::string_view>, 5> kFlyRewardTypeNames{{
    {FlyRewardType::AddHero, "AddHero"},
    {FlyRewardType::AutoCollect, "AutoCollect"},
    {FlyRewardType::Boost, "Boost"},
    {FlyRewardType::Coin, "Coin"},
    {FlyRewardType::Profit, "Profit"},
}};

} // namespace Kiln
