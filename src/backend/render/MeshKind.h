#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
