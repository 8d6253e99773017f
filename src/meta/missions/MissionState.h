#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// A table mission's life: not yet offered, in a slot, claimed (never offered
// again). Stored by name in "MissionData_{0}_State".
enum class MissionState : int32_t { Idle = 0, Doing = 1, Complete = 2 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::MissionState> {
    static constexpr Tallow::EnumEntry<Kiln::MissionState> kEntries[] = {
        {Kiln::MissionState::Idle, "Idle"},
        {Kiln::MissionState::Doing, "Doing"},
        {Kiln::MissionState::Complete, "Complete"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::MissionState>());
