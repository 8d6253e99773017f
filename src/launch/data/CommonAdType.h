/*
 * Pairs each advert reason with its spelled name, so that code can go from value to name or from
 * name to value by walking one table. The table is inline constexpr: the including files share one
 * copy, and it is ready before any run-time initialisation.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Kiln {

// The reason of an advert request. The member names are the advert names and
// part of the per-day limit keys in saved games, so they never change.
enum class CommonAdType : int32_t {
    // Values run without a gap from 88 to 110 in the order of the name table, so entry i holds 88
    // + i: entry 12 is CommonAD_Multi, 100.
    CommonAD_Income = 88,
    CommonAD_Size = 89,
    CommonAD_Merge = 90,
    CommonAD_Runner = 91,
    // The five Fly members follow the order of FlyRewardType: 92 plus its value gives the match,
    // as Boost, 2, gives 94.
    CommonAD_Fly_AddHero = 92,
    CommonAD_Fly_AutoCollect = 93,
    CommonAD_Fly_Boost = 94,
    CommonAD_Fly_Coin = 95,
    CommonAD_Fly_Profit = 96,
    CommonAD_Offline = 97,
    CommonAD_HeroSelect = 98,
    CommonAD_MissionSkip = 99,
    CommonAD_Multi = 100,
    CommonAD_UnlockNormal = 101,
    CommonAD_UnlockBlock = 102,
    CommonAD_UnlockRow = 103,
    CommonAD_Gift = 104,
    CommonAD_FloorReset = 105,
    CommonAD_UpgradeLabs = 106,
    CommonAD_UpgradeAttr = 107,
    CommonAD_Spin = 108,
    CommonAD_Relive = 109,
    CommonAD_SkipWait = 110,
};

// A new member needs its own row here and a larger array size; too many rows for the size would
// not compile.
inline constexpr std::array<std::pair<CommonAdType, std::string_view>, 23> kCommonAdTypeNames{{
    {CommonAdType::CommonAD_Income, "CommonAD_Income"},
    {CommonAdType::CommonAD_Size, "CommonAD_Size"},
    {CommonAdType::CommonAD_Merge, "CommonAD_Merge"},
    {CommonAdType::CommonAD_Runner, "CommonAD_Runner"},
    {CommonAdType::CommonAD_Fly_AddHero, "CommonAD_Fly_AddHero"},
    {CommonAdType::CommonAD_Fly_AutoCollect, "CommonAD_Fly_AutoCollect"},
    {CommonAdType::CommonAD_Fly_Boost, "CommonAD_Fly_Boost"},
    {CommonAdType::CommonAD_Fly_Coin, "CommonAD_Fly_Coin"},
    {CommonAdType::CommonAD_Fly_Profit, "CommonAD_Fly_Profit"},
    {CommonAdType::CommonAD_Offline, "CommonAD_Offline"},
    {CommonAdType::CommonAD_HeroSelect, "CommonAD_HeroSelect"},
    {CommonAdType::CommonAD_MissionSkip, "CommonAD_MissionSkip"},
    {CommonAdType::CommonAD_Multi, "CommonAD_Multi"},
    {CommonAdType::CommonAD_UnlockNormal, "CommonAD_UnlockNormal"},
    {CommonAdType::CommonAD_UnlockBlock, "CommonAD_UnlockBlock"},
    {CommonAdType::CommonAD_UnlockRow, "CommonAD_UnlockRow"},
    {CommonAdType::CommonAD_Gift, "CommonAD_Gift"},
    {CommonAdType::CommonAD_FloorReset, "CommonAD_FloorReset"},
    {CommonAdType::CommonAD_UpgradeLabs, "CommonAD_UpgradeLabs"},
    {CommonAdType::CommonAD_UpgradeAttr, "CommonAD_UpgradeAttr"},
    {CommonAdType::CommonAD_Spin, "CommonAD_Spin"},
    {CommonAdType::CommonAD_Relive, "CommonAD_Relive"},
    {CommonAdType::CommonAD_SkipWait, "CommonAD_SkipWait"},
}};

} // namespace Kiln
