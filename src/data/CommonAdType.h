/*
 * Ties the reasons for an advert request to fixed numbers and to texts equal to their member
 * names. Code passes the enumeration around, and the table below it lets the shared enum helpers
 * turn a value into its text. DataMgr::ShowRewardAD depends on that text twice, for its log line
 * and for the name it hands to the advert network.
 */
#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace Kiln {

// The reason of an advert request. The member names are the advert names and
// part of the per-day limit keys in saved games, so they never change.
enum class CommonAdType : int32_t {
    // The values run from 88 to 110 without a gap. Zero is not among them, so a value-initialised
    // CommonAdType matches no row of the name table.
    CommonAD_Income = 88,
    CommonAD_Size = 89,
    CommonAD_Merge = 90,
    CommonAD_Runner = 91,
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

} // namespace Kiln

// Stands after Kiln is closed because a Tallow template can be specialised only in a namespace
// that encloses it, and Kiln does not.
template <>
struct Tallow::EnumNames<Kiln::CommonAdType> {
    // The language does not derive these texts from the members, so a new reason needs a row here
    // as well as its enumerator.
    static constexpr Tallow::EnumEntry<Kiln::CommonAdType> kEntries[] = {
        {Kiln::CommonAdType::CommonAD_Income, "CommonAD_Income"},
        {Kiln::CommonAdType::CommonAD_Size, "CommonAD_Size"},
        {Kiln::CommonAdType::CommonAD_Merge, "CommonAD_Merge"},
        {Kiln::CommonAdType::CommonAD_Runner, "CommonAD_Runner"},
        {Kiln::CommonAdType::CommonAD_Fly_AddHero, "CommonAD_Fly_AddHero"},
        {Kiln::CommonAdType::CommonAD_Fly_AutoCollect, "CommonAD_Fly_AutoCollect"},
        {Kiln::CommonAdType::CommonAD_Fly_Boost, "CommonAD_Fly_Boost"},
        {Kiln::CommonAdType::CommonAD_Fly_Coin, "CommonAD_Fly_Coin"},
        {Kiln::CommonAdType::CommonAD_Fly_Profit, "CommonAD_Fly_Profit"},
        {Kiln::CommonAdType::CommonAD_Offline, "CommonAD_Offline"},
        {Kiln::CommonAdType::CommonAD_HeroSelect, "CommonAD_HeroSelect"},
        {Kiln::CommonAdType::CommonAD_MissionSkip, "CommonAD_MissionSkip"},
        {Kiln::CommonAdType::CommonAD_Multi, "CommonAD_Multi"},
        {Kiln::CommonAdType::CommonAD_UnlockNormal, "CommonAD_UnlockNormal"},
        {Kiln::CommonAdType::CommonAD_UnlockBlock, "CommonAD_UnlockBlock"},
        {Kiln::CommonAdType::CommonAD_UnlockRow, "CommonAD_UnlockRow"},
        {Kiln::CommonAdType::CommonAD_Gift, "CommonAD_Gift"},
        {Kiln::CommonAdType::CommonAD_FloorReset, "CommonAD_FloorReset"},
        {Kiln::CommonAdType::CommonAD_UpgradeLabs, "CommonAD_UpgradeLabs"},
        {Kiln::CommonAdType::CommonAD_UpgradeAttr, "CommonAD_UpgradeAttr"},
        {Kiln::CommonAdType::CommonAD_Spin, "CommonAD_Spin"},
        {Kiln::CommonAdType::CommonAD_Relive, "CommonAD_Relive"},
        {Kiln::CommonAdType::CommonAD_SkipWait, "CommonAD_SkipWait"},
    };
};
// Evaluated while compiling: a table that the check rejects stops the build instead of surfacing
// as a wrong name at run time.
static_assert(Tallow::EnumNamesAreValid<Kiln::CommonAdType>());

