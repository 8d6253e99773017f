#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// Counting, or claimed for good. Stored by name in "Achievement_{0}_State";
// there is no value 2.
enum class AchievementState : int32_t { Doing = 1, Complete = 3 };

} // namespace Kiln

template <>
struct Tallow::EnumNames<Kiln::AchievementState> {
    static constexpr Tallow::EnumEntry<Kiln::AchievementState> kEntries[] = {
        {Kiln::AchievementState::Doing, "Doing"},
        {Kiln::AchievementState::Complete, "Complete"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::AchievementState>());
