#pragma once

#include "backend/render/MeshDetail.h"
#include "platform/render/MeshKind.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles wound counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// CPU-side geometry of every MeshKind, generated in code.
//   Box, RoundedBox: 1 x 1 x 1 (rounded edges of radius kRoundedBoxRadius)
//   Sphere: diameter 1
//   Capsule: total height 1 along Y, radius 0.25
//   Cylinder: height 1 along Y, diameter 1, capped
//   Cone: base of diameter 1 at y = -0.5, apex at y = +0.5, capped
//   Plane: 1 x 1 in XZ at y = 0, facing +Y
class MeshBuilder {
public:
    static constexpr float kRoundedBoxRadius = 0.12f;
    static constexpr float kCapsuleRadius = 0.25f;

    // Curves cut as MeshDetailPolicy::Steps says for that detail.
    static MeshData Build(MeshKind kind, MeshDetail detail = MeshDetail::Medium);

    static MeshData Box();
    static MeshData RoundedBox(float radius, int edgeSteps);
    static MeshData Sphere(int rings, int segments);
    static MeshData Capsule(int capRings, int segments);
    static MeshData Cylinder(int segments);
    static MeshData Cone(int segments);
    static MeshData Plane();
};

} // namespace Engine
