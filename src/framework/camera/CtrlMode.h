#pragma once

#include "platform/templates/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Tallow {

// How pointer drags act on the camera: move the follow point in a plane or
// along one axis, or turn the camera.
enum class CtrlMode : int32_t {
    None = 0,
    PlaneXZ = 1,
    X = 2,
    Y = 3,
    Z = 4,
    RotationFree = 5,
    RotationY = 6,
    PlaneXY = 7,
};

} // namespace Tallow

template <>
struct Engine::EnumNames<Tallow::CtrlMode> {
    static std::span<const std::pair<std::string_view, Tallow::CtrlMode>> Table() {
        using Tallow::CtrlMode;
        static constexpr std::array<std::pair<std::string_view, CtrlMode>, 8> kTable{{
            {"None", CtrlMode::None},
            {"PlaneXZ", CtrlMode::PlaneXZ},
            {"X", CtrlMode::X},
            {"Y", CtrlMode::Y},
            {"Z", CtrlMode::Z},
            {"RotationFree", CtrlMode::RotationFree},
            {"RotationY", CtrlMode::RotationY},
            {"PlaneXY", CtrlMode::PlaneXY},
        }};
        return kTable;
    }
};
