#include "backend/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// One point of a profile swept around Y: radius and height of the point, and
// the normal's radial and vertical parts.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

uint32_t Next(const MeshData& mesh) { return static_cast<uint32_t>(mesh.vertices.size()); }

// Profile runs from top to bottom; with increasing angle this winds outward.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t base = Next(mesh);
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            // The last column repeats the first so the seam has its own vertices.
            const float phi = glm::two_pi<float>() * static_cast<float>(j % segments) / static_cast<float>(segments);
            const float c = std::cos(phi);
            const float s = std::sin(phi);
            const glm::vec3 normal = glm::normalize(glm::vec3(p.normalRadial * c, p.normalY, p.normalRadial * s));
            mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s}, normal});
        }
    }
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t a = base + k * columns + j;
            const uint32_t b = a + columns;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
}

void AddCap(MeshData& mesh, float y, float radius, bool facingUp, int segments) {
    const uint32_t center = Next(mesh);
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int j = 0; j < segments; ++j) {
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        mesh.vertices.push_back({{radius * std::cos(phi), y, radius * std::sin(phi)}, normal});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        const uint32_t p0 = center + 1 + j;
        const uint32_t p1 = center + 1 + (j + 1) % static_cast<uint32_t>(segments);
        if (facingUp)
            mesh.indices.insert(mesh.indices.end(), {center, p1, p0});
        else
            mesh.indices.insert(mesh.indices.end(), {center, p0, p1});
    }
}

constexpr std::array<glm::vec3, 6> kFaceNormals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                                   glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};

// Any axis not parallel to the normal; the face's second axis is n x u so
// that u x v = n and the quads wind outward.
glm::vec3 FaceTangent(const glm::vec3& n) {
    return std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
}

// A face of the unit cube as a grid over the given coordinates along its two
// axes; `shape` maps each grid point to a vertex.
template <typename Shape>
void AddFaceGrid(MeshData& mesh, const glm::vec3& n, const std::vector<float>& coords, Shape shape) {
    const glm::vec3 u = FaceTangent(n);
    const glm::vec3 v = glm::cross(n, u);
    const uint32_t base = Next(mesh);
    const auto count = static_cast<uint32_t>(coords.size());
    for (float b : coords)
        for (float a : coords) mesh.vertices.push_back(shape(n * 0.5f + u * a + v * b, n));
    for (uint32_t row = 0; row + 1 < count; ++row) {
        for (uint32_t col = 0; col + 1 < count; ++col) {
            const uint32_t i0 = base + row * count + col;
            const uint32_t i1 = i0 + 1;
            const uint32_t i3 = i0 + count;
            const uint32_t i2 = i3 + 1;
            mesh.indices.insert(mesh.indices.end(), {i0, i1, i2, i0, i2, i3});
        }
    }
}

} // namespace

MeshData MeshBuilder::Build(MeshKind kind, MeshDetail detail) {
    const int steps = MeshDetailPolicy::Steps(kind, detail);
    switch (kind) {
    case MeshKind::Box: return Box();
    case MeshKind::RoundedBox: return RoundedBox(kRoundedBoxRadius, steps);
    // Rings as fine as the segments: half a turn, or a quarter for each cap.
    case MeshKind::Sphere: return Sphere(steps / 2, steps);
    case MeshKind::Capsule: return Capsule(std::max(2, steps / 4), steps);
    case MeshKind::Cylinder: return Cylinder(steps);
    case MeshKind::Cone: return Cone(steps);
    case MeshKind::Plane: return Plane();
    case MeshKind::Count: break;
    }
    return {};
}

MeshData MeshBuilder::Box() {
    MeshData mesh;
    const std::vector<float> coords = {-0.5f, 0.5f};
    for (const glm::vec3& n : kFaceNormals)
        AddFaceGrid(mesh, n, coords, [](const glm::vec3& p, const glm::vec3& normal) { return MeshVertex{p, normal}; });
    return mesh;
}

MeshData MeshBuilder::RoundedBox(float radius, int edgeSteps) {
    MeshData mesh;
    const float r = std::clamp(radius, 0.001f, 0.5f);
    const float inner = 0.5f - r;
    const int steps = std::max(1, edgeSteps);
    // Points crowd into the rounded border; the flat middle is one quad.
    std::vector<float> coords;
    for (int i = 0; i <= steps; ++i) coords.push_back(-0.5f + r * static_cast<float>(i) / static_cast<float>(steps));
    for (int i = 0; i <= steps; ++i) coords.push_back(inner + r * static_cast<float>(i) / static_cast<float>(steps));
    for (const glm::vec3& n : kFaceNormals) {
        AddFaceGrid(mesh, n, coords, [inner, r](const glm::vec3& p, const glm::vec3& faceNormal) {
            // Push every point of the cube onto the surface of the inner box
            // grown by the radius: flat in the middle, round at edges and corners.
            const glm::vec3 core = glm::clamp(p, glm::vec3(-inner), glm::vec3(inner));
            const glm::vec3 out = p - core;
            const float length = glm::length(out);
            const glm::vec3 normal = length > 1e-6f ? out / length : faceNormal;
            return MeshVertex{core + normal * r, normal};
        });
    }
    return mesh;
}

MeshData MeshBuilder::Sphere(int rings, int segments) {
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float theta = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({0.5f * std::sin(theta), 0.5f * std::cos(theta), std::sin(theta), std::cos(theta)});
    }
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MeshBuilder::Capsule(int capRings, int segments) {
    capRings = std::max(1, capRings);
    segments = std::max(3, segments);
    const float r = kCapsuleRadius;
    const float half = 0.5f - r;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float theta = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({r * std::sin(theta), half + r * std::cos(theta), std::sin(theta), std::cos(theta)});
    }
    for (int i = 0; i <= capRings; ++i) {
        const float theta = glm::half_pi<float>() * (1.0f + static_cast<float>(i) / static_cast<float>(capRings));
        profile.push_back({r * std::sin(theta), -half + r * std::cos(theta), std::sin(theta), std::cos(theta)});
    }
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MeshBuilder::Cylinder(int segments) {
    segments = std::max(3, segments);
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}}, segments);
    AddCap(mesh, 0.5f, 0.5f, true, segments);
    AddCap(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

MeshData MeshBuilder::Cone(int segments) {
    segments = std::max(3, segments);
    // The side's outward normal: perpendicular to the slope from apex to rim.
    const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
    MeshData mesh;
    AddRevolution(mesh, {{0.0f, 0.5f, n.x, n.y}, {0.5f, -0.5f, n.x, n.y}}, segments);
    AddCap(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

MeshData MeshBuilder::Plane() {
    MeshData mesh;
    const glm::vec3 n(0, 1, 0);
    const glm::vec3 u = FaceTangent(n);
    const glm::vec3 v = glm::cross(n, u);
    for (const glm::vec2 c : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)})
        mesh.vertices.push_back({u * c.x + v * c.y, n});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace Engine
