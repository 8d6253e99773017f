/*
 * Defines the choices for how a window appears and disappears, and specialises the engine's name
 * table so that a choice can be matched with its spelling as text.
 */
#pragma once

#include "platform/templates/EnumNames.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Tallow {

// The animation of a window's opening, and of its closing.
enum class OpenAnimType : int { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

} // namespace Tallow

template <>
struct Engine::EnumNames<Tallow::OpenAnimType> {
    static std::span<const std::pair<std::string_view, Tallow::OpenAnimType>> Table() {
        using A = Tallow::OpenAnimType;
        // Static storage keeps the array alive after the call, so the returned span stays valid.
        // The size is written by hand: a new enumerator needs its own row and a larger size.
        static constexpr std::array<std::pair<std::string_view, A>, 6> kTable{{{"None", A::None},
                                                                               {"Position", A::Position},
                                                                               {"Scale", A::Scale},
                                                                               {"Alpha", A::Alpha},
                                                                               {"ScaleAndAlpha", A::ScaleAndAlpha},
                                                                               {"Custom", A::Custom}}};
        return kTable;
    }
};
