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
            // At a pole (or a cone's tip) one triangle of the quad has no area.
            if (profile[k].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a, a + 1, b});
            if (profile[k + 1].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a + 1, b + 1, b});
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
    // Built from its parts rather than by bending a cube's grid: six flat
    // faces, twelve quarter-cylinder edges and eight corner octants, each as
    // coarse as its own curve allows. The parts meet on the same vertices
    // (edges and corners share the step angles), so the surface is closed.
    MeshData mesh;
    const float r = std::clamp(radius, 0.001f, 0.5f);
    const float h = 0.5f - r;
    const int steps = std::max(1, edgeSteps);
    const float quarter = glm::half_pi<float>() / static_cast<float>(steps);
    auto addTriangle = [&mesh](uint32_t a, uint32_t b, uint32_t c) {
        // Wound outward whichever way the part's loops ran.
        const MeshVertex& va = mesh.vertices[a];
        const glm::vec3 face = glm::cross(mesh.vertices[b].position - va.position, mesh.vertices[c].position - va.position);
        if (glm::dot(face, va.normal + mesh.vertices[b].normal + mesh.vertices[c].normal) < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            // The flat face.
            glm::vec3 n(0.0f);
            n[axis] = sign;
            const uint32_t base = Next(mesh);
            for (const glm::vec2 c : {glm::vec2(-h, -h), glm::vec2(h, -h), glm::vec2(h, h), glm::vec2(-h, h)}) {
                glm::vec3 p = n * 0.5f;
                p[u] = c.x;
                p[v] = c.y;
                mesh.vertices.push_back({p, n});
            }
            addTriangle(base, base + 1, base + 2);
            addTriangle(base, base + 2, base + 3);
        }
        // The four edges along this axis: quarter turns from +-u to +-v.
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                const uint32_t base = Next(mesh);
                for (int m = 0; m <= steps; ++m) {
                    const float theta = quarter * static_cast<float>(m);
                    glm::vec3 normal(0.0f);
                    normal[u] = su * std::cos(theta);
                    normal[v] = sv * std::sin(theta);
                    for (float t : {-h, h}) {
                        glm::vec3 p = normal * r;
                        p[axis] = t;
                        p[u] += su * h;
                        p[v] += sv * h;
                        mesh.vertices.push_back({p, normal});
                    }
                }
                for (uint32_t m = 0; m < static_cast<uint32_t>(steps); ++m) {
                    const uint32_t i = base + 2 * m;
                    addTriangle(i, i + 1, i + 3);
                    addTriangle(i, i + 3, i + 2);
                }
            }
        }
    }
    // Corner octants: a triangular grid whose borders fall on the edges'
    // step angles (on a border one sine is zero and the other two are the
    // cosine and sine of the same step).
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 centre(sx * h, sy * h, sz * h);
                std::vector<std::vector<uint32_t>> grid(static_cast<size_t>(steps) + 1);
                for (int j = 0; j <= steps; ++j) {
                    for (int i = 0; i + j <= steps; ++i) {
                        const int k = steps - i - j;
                        const glm::vec3 d = glm::normalize(glm::vec3(sx * std::sin(quarter * static_cast<float>(i)),
                                                                     sy * std::sin(quarter * static_cast<float>(j)),
                                                                     sz * std::sin(quarter * static_cast<float>(k))));
                        grid[static_cast<size_t>(j)].push_back(Next(mesh));
                        mesh.vertices.push_back({centre + d * r, d});
                    }
                }
                for (int j = 0; j < steps; ++j) {
                    const auto& row = grid[static_cast<size_t>(j)];
                    const auto& up = grid[static_cast<size_t>(j) + 1];
                    for (size_t i = 0; i + 1 < row.size(); ++i) {
                        addTriangle(row[i], row[i + 1], up[i]);
                        if (i + 1 < up.size()) addTriangle(row[i + 1], up[i + 1], up[i]);
                    }
                }
            }
        }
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
