/*
 * Builds meshes of each kind and detail and checks their geometry directly, without drawing
 * anything. Winding, normals, extents and closedness are derived from the vertex positions and the
 * index triples, so the tests hold for any tessellation. Further tests look at the rounding of one
 * box and at the names of the kinds.
 */
#include "backend/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

// Starts inside out, so the first vertex sets both corners. The upper corner needs lowest(), since
// min() of a float is the smallest positive value and would hide negative coordinates. A mesh
// without vertices leaves it inside out.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

Bounds BoundsOf(const MeshData& mesh) {
    Bounds b;
    for (const MeshVertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

class MeshKindTest : public ::testing::TestWithParam<MeshKind> {};

// Back-face culling hides any triangle wound the wrong way, and lighting goes
// wrong with bad normals; both show up only as holes or dark patches on screen.
TEST_P(MeshKindTest, TrianglesAreValidWoundOutwardAndFitTheUnitCube) {
    for (size_t detail = 0; detail < kMeshDetailCount; ++detail) {
        SCOPED_TRACE(testing::Message() << "detail " << detail);
        const MeshData mesh = MeshBuilder::Build(GetParam(), static_cast<MeshDetail>(detail));
        ASSERT_FALSE(mesh.vertices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            // The largest absolute coordinate is at most 0.5 exactly when the vertex lies in the
            // unit cube around the origin; the small extra allows for rounding.
            EXPECT_LE(glm::max(glm::abs(v.position.x), glm::max(glm::abs(v.position.y), glm::abs(v.position.z))), 0.5f + 1e-5f);
        }
        int checked = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // These are ASSERTs because the indices are used to read vertices right below; going
            // on with a bad one would read out of bounds.
            ASSERT_LT(mesh.indices[i], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise:
            // (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue; // collapsed at a pole
            // The sum stands in for the average normal. It needs no scaling, as only the sign of
            // the dot product counts.
            const glm::vec3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, normal), 0.0f) << MeshKindName(GetParam()) << " triangle " << i / 3;
            ++checked;
        }
        // Guards against a mesh whose triangles are all skipped as collapsed, which would
        // otherwise pass unchecked.
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MeshKindTest,
                         ::testing::Values(MeshKind::Box, MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule,
                                           MeshKind::Cylinder, MeshKind::Cone, MeshKind::Plane),
                         [](const auto& info) { return std::string(MeshKindName(info.param)); });

TEST(MeshBuilderTest, ShapesHaveTheirDocumentedProportions) {
    struct Case {
        MeshKind kind;
        glm::vec3 size;
    };
    // Full extents along x, y and z: the capsule is half as wide as it is tall, and the plane has
    // no height.
    const Case cases[] = {
        {MeshKind::Box, {1, 1, 1}},        {MeshKind::RoundedBox, {1, 1, 1}}, {MeshKind::Sphere, {1, 1, 1}},
        {MeshKind::Capsule, {0.5f, 1, 0.5f}}, {MeshKind::Cylinder, {1, 1, 1}}, {MeshKind::Cone, {1, 1, 1}},
        {MeshKind::Plane, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        for (size_t detail = 0; detail < kMeshDetailCount; ++detail) {
            const Bounds b = BoundsOf(MeshBuilder::Build(c.kind, static_cast<MeshDetail>(detail)));
            const glm::vec3 size = b.max - b.min;
            EXPECT_NEAR(size.x, c.size.x, 1e-4f) << MeshKindName(c.kind);
            EXPECT_NEAR(size.y, c.size.y, 1e-4f) << MeshKindName(c.kind);
            EXPECT_NEAR(size.z, c.size.z, 1e-4f) << MeshKindName(c.kind);
            // The corners of a box centred on the origin cancel out, as -0.5 and 0.5 do; a shape
            // shifted up by 0.1 would leave 0.2.
            EXPECT_NEAR(glm::length(b.max + b.min), 0.0f, 1e-4f) << MeshKindName(c.kind) << " is not centred";
        }
    }
}

// A crack between the parts of a shape shows the background through it.
// Welded by position, every edge of a closed surface borders two triangles.
TEST(MeshBuilderTest, SolidShapesAreClosedAtEveryDetail) {
    // Plane is left out because a flat sheet has a rim whose edges border just one triangle.
    for (MeshKind kind : {MeshKind::Box, MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
                          MeshKind::Cone}) {
        for (size_t detail = 0; detail < kMeshDetailCount; ++detail) {
            const MeshData mesh = MeshBuilder::Build(kind, static_cast<MeshDetail>(detail));
            std::map<std::tuple<long, long, long>, int> ids;
            auto id = [&ids](const glm::vec3& p) {
                // Rounding to steps of 0.0001 makes 0.5 and 0.500001 the same key, 5000. Vertices
                // that share a place but differ in normal, as at the corners of a box, thus become
                // one point.
                const auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
                // emplace keeps an existing entry, so a known position returns its old id and a
                // new one gets the next number, from 0 up.
                return ids.emplace(key, static_cast<int>(ids.size())).first->second;
            };
            std::map<std::pair<int, int>, int> edges;
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const int a = id(mesh.vertices[mesh.indices[i]].position);
                const int b = id(mesh.vertices[mesh.indices[i + 1]].position);
                const int c = id(mesh.vertices[mesh.indices[i + 2]].position);
                if (a == b || b == c || a == c) continue; // collapsed at a pole
                // Neighbouring triangles run along their shared edge in opposite directions;
                // sorting the ends counts 3-7 and 7-3 as the same edge.
                for (auto [p, q] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) ++edges[std::minmax(p, q)];
            }
            int open = 0;
            // Counts cracks, where an edge has one triangle, as well as edges where more than two
            // meet.
            for (const auto& [edge, count] : edges) open += count != 2;
            EXPECT_EQ(open, 0) << MeshKindName(kind) << " detail " << detail;
        }
    }
}

TEST(MeshBuilderTest, RoundedBoxIsFlatInTheMiddleAndRoundAtTheEdges) {
    const MeshData mesh = MeshBuilder::RoundedBox(0.1f, 2);
    bool flatTop = false;
    // Half way between +X and +Y is a normal of about (0.707, 0.707, 0), hence the 0.7 limit used
    // below.
    bool diagonalEdge = false;
    for (const MeshVertex& v : mesh.vertices) {
        // The flat part of the top ends where the rounding starts, 0.4 out.
        if (glm::abs(v.position.x) < 0.41f && glm::abs(v.position.z) < 0.41f && v.position.y > 0.49f)
            flatTop = flatTop || glm::dot(v.normal, glm::vec3(0, 1, 0)) > 0.9999f;
        // On the edge between +X and +Y the normal points half way.
        if (glm::abs(v.position.z) < 0.41f && glm::abs(v.normal.x - v.normal.y) < 1e-4f && v.normal.x > 0.7f)
            diagonalEdge = true;
    }
    EXPECT_TRUE(flatTop);
    EXPECT_TRUE(diagonalEdge);
}

TEST(MeshKindNameTest, NamesRoundTrip) {
    for (size_t i = 0; i < kMeshKindCount; ++i) {
        const auto kind = static_cast<MeshKind>(i);
        EXPECT_EQ(MeshKindFromName(MeshKindName(kind)), kind);
    }
    EXPECT_FALSE(MeshKindFromName("Torus").has_value());
    // Count is the end marker, not a shape, and falls back to the name for unknown values.
    EXPECT_EQ(MeshKindName(MeshKind::Count), "Unknown");
}

} // namespace
} // namespace Engine
