#pragma once

#include "platform/render/MeshKind.h"

#include <array>
#include <optional>

namespace Engine {

// How many triangles and vertices a shape has as the renderer built it.
struct MeshCounts {
    int triangles = 0;
    int vertices = 0;
};

// The sizes of the renderer's meshes, for developer tools. The renderer
// records them when it builds its meshes; a shape it never built (a headless
// game builds none) has no mesh to count.
class MeshStats {
public:
    static void Set(MeshKind kind, MeshCounts counts) {
        if (kind < MeshKind::Count) Table()[static_cast<size_t>(kind)] = counts;
    }
    static std::optional<MeshCounts> Of(MeshKind kind) {
        return kind < MeshKind::Count ? Table()[static_cast<size_t>(kind)] : std::nullopt;
    }
    static void Clear() { Table().fill(std::nullopt); }

private:
    static std::array<std::optional<MeshCounts>, kMeshKindCount>& Table() {
        static std::array<std::optional<MeshCounts>, kMeshKindCount> table;
        return table;
    }
};

} // namespace Engine
