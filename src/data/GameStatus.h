#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// Flag values: a main status covers the sub statuses whose bits it shares.
enum class GameSubStatus : int32_t {
    Idle = 1,
    Ready = 2,
    Running = 4,
    Continue = 16,
    Pause = 32,
    EndSuccess = 64,
    EndFail = 128,
};

enum class GameMainStatus : int32_t {
    Idle = 1,
    Ready = 2,
    Running = 20, // Running | Continue
    Pause = 32,
    End = 192, // EndSuccess | EndFail
};

} // namespace Kiln

// Logs use these names. Both lists are in ascending value order;
// GameStatusExtension::ToGameStatus relies on that for the main statuses.
template <>
struct Tallow::EnumNames<Kiln::GameSubStatus> {
    static constexpr Tallow::EnumEntry<Kiln::GameSubStatus> kEntries[] = {
        {Kiln::GameSubStatus::Idle, "Idle"},
        {Kiln::GameSubStatus::Ready, "Ready"},
        {Kiln::GameSubStatus::Running, "Running"},
        {Kiln::GameSubStatus::Continue, "Continue"},
        {Kiln::GameSubStatus::Pause, "Pause"},
        {Kiln::GameSubStatus::EndSuccess, "EndSuccess"},
        {Kiln::GameSubStatus::EndFail, "EndFail"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::GameSubStatus>());

template <>
struct Tallow::EnumNames<Kiln::GameMainStatus> {
    static constexpr Tallow::EnumEntry<Kiln::GameMainStatus> kEntries[] = {
        {Kiln::GameMainStatus::Idle, "Idle"},
        {Kiln::GameMainStatus::Ready, "Ready"},
        {Kiln::GameMainStatus::Running, "Running"},
        {Kiln::GameMainStatus::Pause, "Pause"},
        {Kiln::GameMainStatus::End, "End"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::GameMainStatus>());

