#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// What a mission counts. Up to DynamicMission the progress is a lifetime
// counter (table missions); above it the progress starts at 0 when the
// mission is offered. The names are stored in saved slots and read from the
// mission table.
enum class MissionType : int32_t {
    Null = 0, // an empty slot
    T_ReachFactory = 1,
    T_ReachFloor = 2,
    T_WinFloor = 3,
    T_SummonHeroTimes = 4,
    T_MergeHeroTimes = 5,
    T_UpgradeAttrTimes = 6,
    T_Earn = 7,
    T_Spend = 8,
    T_KillEnemyCount = 9,
    T_KillBossCount = 10,
    DynamicMission = 100,
    C_Earn = 101,
    C_Spend = 102,
    C_KillEnemyCount = 103,
    C_KillBossCount = 104,
    C_WinFloor = 105,
    C_MergeHeroTimes = 106,
    C_PlayTime = 107, // minutes
    C_AdClickCount = 108,
    C_AdClickMulti = 109,
};

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::MissionType> {
    using M = Kiln::MissionType;
    static constexpr Tallow::EnumEntry<M> kEntries[] = {
        {M::Null, "Null"},
        {M::T_ReachFactory, "T_ReachFactory"},
        {M::T_ReachFloor, "T_ReachFloor"},
        {M::T_WinFloor, "T_WinFloor"},
        {M::T_SummonHeroTimes, "T_SummonHeroTimes"},
        {M::T_MergeHeroTimes, "T_MergeHeroTimes"},
        {M::T_UpgradeAttrTimes, "T_UpgradeAttrTimes"},
        {M::T_Earn, "T_Earn"},
        {M::T_Spend, "T_Spend"},
        {M::T_KillEnemyCount, "T_KillEnemyCount"},
        {M::T_KillBossCount, "T_KillBossCount"},
        {M::DynamicMission, "DynamicMission"},
        {M::C_Earn, "C_Earn"},
        {M::C_Spend, "C_Spend"},
        {M::C_KillEnemyCount, "C_KillEnemyCount"},
        {M::C_KillBossCount, "C_KillBossCount"},
        {M::C_WinFloor, "C_WinFloor"},
        {M::C_MergeHeroTimes, "C_MergeHeroTimes"},
        {M::C_PlayTime, "C_PlayTime"},
        {M::C_AdClickCount, "C_AdClickCount"},
        {M::C_AdClickMulti, "C_AdClickMulti"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::MissionType>());
