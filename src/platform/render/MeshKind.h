#pragma once

#include "platform/templates/EnumNames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// The primitive shapes the renderer generates in code. Each fits the unit
// cube centred on the origin (see MeshBuilder for the exact proportions), so a
// world matrix with a scale gives it its size.
enum class MeshKind : uint8_t { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Plane, Count };

inline constexpr size_t kMeshKindCount = static_cast<size_t>(MeshKind::Count);

inline constexpr std::array<std::string_view, kMeshKindCount> kMeshKindNames = {
    "Box", "RoundedBox", "Sphere", "Capsule", "Cylinder", "Cone", "Plane"};

inline std::string_view MeshKindName(MeshKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < kMeshKindCount ? kMeshKindNames[index] : std::string_view("Unknown");
}

inline std::optional<MeshKind> MeshKindFromName(std::string_view name) {
    for (size_t i = 0; i < kMeshKindCount; ++i)
        if (kMeshKindNames[i] == name) return static_cast<MeshKind>(i);
    return std::nullopt;
}

} // namespace Engine

// Templates name a mesh by the names above ("RoundedBox").
template <>
struct Engine::EnumNames<Engine::MeshKind> {
    static std::span<const std::pair<std::string_view, Engine::MeshKind>> Table() {
        using M = Engine::MeshKind;
        using Engine::kMeshKindNames;
        static constexpr std::array<std::pair<std::string_view, M>, Engine::kMeshKindCount> kTable{{
            {kMeshKindNames[0], M::Box}, {kMeshKindNames[1], M::RoundedBox}, {kMeshKindNames[2], M::Sphere},
            {kMeshKindNames[3], M::Capsule}, {kMeshKindNames[4], M::Cylinder}, {kMeshKindNames[5], M::Cone},
            {kMeshKindNames[6], M::Plane},
        }};
        return kTable;
    }
};
