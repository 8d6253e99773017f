/*
 * Checks the two steps that turn casters into ground shadows: ShadowBlobs reduces each caster to
 * an ellipse in the projector's view, and ShadowReceivers cuts the faces near those ellipses into
 * triangles. The tests share one straight-down projector, so expected positions can be read
 * directly in world x and z. Blobs must be made with the same view matrix that Build later
 * receives. Results are judged by geometry, through positions and summed area, and nothing is
 * drawn.
 */
#include "backend/scene/ShadowBlobs.h"
#include "backend/scene/ShadowReceivers.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// A projector straight down on the origin, 20 units across, from y = 30.
glm::mat4 TopDown() {
    // The up vector is z because the view runs along y, and an up vector parallel to it would give
    // no valid matrix. The planes at 1 and 50 put the visible depth between y = 29 and y = -20.
    return glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 50.0f) *
           glm::lookAt(glm::vec3(0.0f, 30.0f, 0.0f), glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
}
// Far plane minus near plane in TopDown, 50 - 1, so it has to follow any change there.
constexpr float kDepthRange = 49.0f;
// Ground at y = 0 is within this distance of a caster at y = 1; a floor with its top at y = -15 is
// 16 below and is not.
constexpr float kReach = 9.0f;

// Scales first, then moves, so size is the full extent around the centre. A box at y = -0.5 with
// height 1 has its top at y = 0.
RenderItem Item(MeshKind kind, glm::vec3 at, glm::vec3 size, int layer = 0) {
    RenderItem item;
    item.mesh = kind;
    item.layer = layer;
    item.world = glm::scale(glm::translate(glm::mat4(1.0f), at), size);
    return item;
}

// Adds half the cross product's length for each three vertices. Overlapping triangles count twice,
// which is what lets the last test notice them. The i + 2 bound also copes with an empty list.
float Area(const std::vector<RenderQueue::ShadowVertex>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        area += 0.5f * glm::length(glm::cross(triangles[i + 1].position - triangles[i].position,
                                              triangles[i + 2].position - triangles[i].position));
    return area;
}

TEST(ShadowBlobsTest, TheEllipseIsTheOutlineOfTheShapesBody) {
    const glm::mat4 viewProj = TopDown();
    struct Case {
        MeshKind kind;
        glm::mat4 world;
        float radius;
    };
    // A turn about a skew axis keeps the stretched shapes from lining up with the view, so the
    // ellipse's axes cannot simply be read off the scale.
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {3.0f, 1.0f, -2.0f}), 0.7f,
                                         glm::normalize(glm::vec3(1.0f, 2.0f, 0.5f)));
    const Case cases[] = {
        {MeshKind::Sphere, glm::scale(glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, 4.0f}), glm::vec3(2.0f)), 0.5f},
        {MeshKind::Capsule, glm::scale(turned, {1.0f, 4.0f, 0.5f}), 0.5f},
        {MeshKind::Box, glm::scale(turned, {3.0f, 0.4f, 1.5f}), 0.58f},
    };
    for (const Case& c : cases) {
        const auto blob = ShadowBlobs::Of(viewProj, c.kind, c.world);
        ASSERT_TRUE(blob) << MeshKindName(c.kind);
        // The last column of the world matrix is the mesh's origin. The projection is
        // orthographic, so w stays 1 and no divide is needed.
        const glm::vec4 centre = viewProj * c.world[3];
        EXPECT_NEAR(blob->centre.x, centre.x, 1e-5f);
        EXPECT_NEAR(blob->centre.y, centre.y, 1e-5f);
        EXPECT_LT(blob->nearZ, centre.z);
        EXPECT_GT(blob->farZ, centre.z);
        // Every point of the body's outline lands on the ellipse's rim: in
        // the ellipse's own axes it lies at distance 1 from the centre, and
        // no point of the body lies farther.
        const glm::mat2 axes(blob->axisU, blob->axisV);
        const glm::mat2 inverse = glm::inverse(axes);
        // Taking only the 3 by 3 part drops the translation, which leaves points relative to the
        // blob's centre.
        const glm::mat3 body(viewProj * c.world);
        float farthest = 0.0f;
        for (int i = 0; i < 2000; ++i) {
            // The two angles advance at different rates, so 2000 steps wind over the whole sphere
            // instead of repeating one ring.
            const float t = 0.37f * static_cast<float>(i), s = 0.011f * static_cast<float>(i);
            const glm::vec3 dir(std::cos(t) * std::cos(s), std::sin(s), std::sin(t) * std::cos(s));
            const glm::vec2 p = glm::vec2(body * (c.radius * glm::normalize(dir)));
            farthest = std::max(farthest, glm::length(inverse * p));
        }
        // Most sampled points fall inside the outline, so only the farthest is compared. Above
        // 1.01 the ellipse is too small, below 0.99 too large; the margin allows for samples that
        // just miss the rim.
        EXPECT_NEAR(farthest, 1.0f, 0.01f) << MeshKindName(c.kind);
    }
    // At x = 15 the ball is wholly outside the view, which ends at 10.
    EXPECT_FALSE(ShadowBlobs::Of(viewProj, MeshKind::Sphere, glm::translate(glm::mat4(1.0f), {15.0f, 0.0f, 0.0f})));
    EXPECT_FALSE(ShadowBlobs::Of(viewProj, MeshKind::Sphere, glm::translate(glm::mat4(1.0f), {NAN, 0.0f, 0.0f})));
}

TEST(ShadowReceiversTest, OnlyTheFacesInReachOfACasterAreCutAroundIt) {
    const glm::mat4 viewProj = TopDown();
    const std::vector<RenderItem> casters = {Item(MeshKind::Sphere, {2.0f, 1.0f, 3.0f}, glm::vec3(1.0f))};
    std::vector<RenderQueue::ShadowBlob> blobs;
    ShadowBlobs::Make(viewProj, casters, blobs);
    ASSERT_EQ(blobs.size(), 1u);
    struct Case {
        const char* what;
        RenderItem receiver;
        bool shaded;
    };
    // Same box as the ground case except for its alpha, so only translucency can rule it out.
    RenderItem faded = Item(MeshKind::Box, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    faded.colour.a = 0.5f;
    const Case cases[] = {
        {"ground box", Item(MeshKind::Box, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}), true},
        {"ground plane", Item(MeshKind::Plane, {0.0f, 0.0f, 0.0f}, {20.0f, 1.0f, 20.0f}), true},
        {"cylinder top", Item(MeshKind::Cylinder, {2.0f, -0.5f, 3.0f}, {4.0f, 1.0f, 4.0f}), true},
        {"floor out of reach", Item(MeshKind::Box, {0.0f, -15.5f, 0.0f}, {20.0f, 1.0f, 20.0f}), false},
        {"ground away from it", Item(MeshKind::Box, {-6.0f, -0.5f, -6.0f}, {4.0f, 1.0f, 4.0f}), false},
        {"ball", Item(MeshKind::Sphere, {2.0f, -1.0f, 3.0f}, glm::vec3(2.0f)), false},
        {"ignored layer", Item(MeshKind::Box, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, 3), false},
        {"translucent", faded, false},
        {"broken transform", Item(MeshKind::Box, {NAN, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}), false},
    };
    ShadowReceivers receivers;
    std::vector<RenderQueue::ShadowVertex> patches;
    for (const Case& c : cases) {
        // The mask has one bit per layer: 1 << 3 leaves out the receiver in layer 3 and keeps
        // those in layer 0. The same patches vector is passed each time, so Build must clear the
        // triangles of the case before.
        receivers.Build(viewProj, kDepthRange, kReach, blobs, {c.receiver}, 1 << 3, patches);
        EXPECT_EQ(!patches.empty(), c.shaded) << c.what;
        if (patches.empty()) continue;
        // On the top face only (every shaded receiver's lies at y = 0), near
        // the caster: within the grid cells its soft ellipse touches.
        const float cell = 20.0f / ShadowReceivers::kGrid;
        for (const auto& v : patches) {
            EXPECT_NEAR(v.position.y, 0.0f, 1e-4f) << c.what;
            // 2 and 3 are the caster's x and z. The bound is half its soft width plus one cell,
            // because a cell touched at its edge is taken whole.
            EXPECT_LT(std::abs(v.position.x - 2.0f), 0.5f * RenderQueue::ShadowBlob::kSpread + cell + 1e-3f) << c.what;
            EXPECT_LT(std::abs(v.position.z - 3.0f), 0.5f * RenderQueue::ShadowBlob::kSpread + cell + 1e-3f) << c.what;
            // The top face looks straight back at the projector.
            EXPECT_FLOAT_EQ(v.facing, 1.0f) << c.what;
        }
        EXPECT_GT(Area(patches), 1.0f) << c.what;
    }
}

TEST(ShadowReceiversTest, PiecesUnderManyCastersNeverOverlap) {
    // Casters crowd over a small tile and around its edges: the pieces
    // together are the tile, once.
    const glm::mat4 viewProj = TopDown();
    std::vector<RenderItem> casters;
    // Gives 6 values of x and 7 of z, so 42 casters whose soft ellipses run into one another.
    for (float x = -2.0f; x <= 2.0f; x += 0.7f)
        for (float z = -2.0f; z <= 2.0f; z += 0.6f) casters.push_back(Item(MeshKind::Capsule, {x, 1.5f, z}, {0.6f, 2.0f, 0.6f}));
    std::vector<RenderQueue::ShadowBlob> blobs;
    ShadowBlobs::Make(viewProj, casters, blobs);
    ShadowReceivers receivers;
    std::vector<RenderQueue::ShadowVertex> patches;
    receivers.Build(viewProj, kDepthRange, kReach, blobs, {Item(MeshKind::Box, {0.3f, -0.5f, 0.1f}, {3.0f, 1.0f, 2.5f})},
                    0, patches);
    // The tile measures 3 by 2.5, so the sum must be 7.5: an overlap would raise it and a gap
    // would lower it.
    EXPECT_NEAR(Area(patches), 3.0f * 2.5f, 1e-3f);
}

} // namespace
} // namespace Engine
