/*
 * Submits instances to a RenderQueue and checks which list each one lands in. The mesh kind, the
 * alpha and the optional still flag decide the list, and Clear empties the lists for the next
 * round.
 */
#include "backend/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(RenderQueueTest, SplitsByKindAndOpacityInSubmissionOrder) {
    RenderQueue queue;
    const glm::mat4 world(1.0f);
    queue.Submit(MeshKind::Sphere, world, {1, 0, 0, 1});
    queue.Submit(MeshKind::Box, world, {0, 1, 0, 1});
    queue.Submit(MeshKind::Sphere, world, {0, 0, 1, 1});
    queue.Submit(MeshKind::Sphere, world, {0, 0, 0, 0.3f});
    queue.Submit(MeshKind::Sphere, world, {0, 0, 0, 0.0f});       // invisible: dropped
    queue.Submit(MeshKind::Sphere, world, {0, 0, 0, std::nanf("")}); // treated as opaque, not lost
    queue.Submit(MeshKind::Count, world, {1, 1, 1, 1});            // not a mesh: dropped

    ASSERT_EQ(queue.Opaque(MeshKind::Sphere).size(), 3u);
    EXPECT_EQ(queue.Opaque(MeshKind::Sphere)[0].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(queue.Opaque(MeshKind::Sphere)[1].colour, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(queue.Transparent(MeshKind::Sphere).size(), 1u);
    EXPECT_EQ(queue.Opaque(MeshKind::Box).size(), 1u);
    // Of seven submissions two are dropped, leaving three opaque spheres, one transparent sphere
    // and one box.
    EXPECT_EQ(queue.Count(), 5u);

    // Lighting is a setting, not a submission, so it must outlast Clear.
    queue.Lighting().rimStrength = 0.7f;
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FLOAT_EQ(queue.Lighting().rimStrength, 0.7f);
}

TEST(RenderQueueTest, StillOpaqueInstancesHaveTheirOwnListsAndTranslucentOnesStayBlended) {
    RenderQueue queue;
    const glm::mat4 world(1.0f);
    queue.Submit(MeshKind::Box, world, {1, 0, 0, 1}, true);
    queue.Submit(MeshKind::Box, world, {0, 1, 0, 1}, false);
    queue.Submit(MeshKind::Box, world, {0, 0, 1, 0.5f}, true); // blended over whatever moves behind it
    // Alpha is decided before the still flag: the half-transparent box is marked still, yet only
    // the red one is listed here. Each instance sits in one list, so the total is three.
    ASSERT_EQ(queue.Still(MeshKind::Box).size(), 1u);
    EXPECT_EQ(queue.Still(MeshKind::Box)[0].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(queue.Opaque(MeshKind::Box).size(), 1u);
    EXPECT_EQ(queue.Transparent(MeshKind::Box).size(), 1u);
    EXPECT_EQ(queue.Count(), 3u);
    queue.Clear();
    EXPECT_TRUE(queue.Still(MeshKind::Box).empty());
}

} // namespace
} // namespace Engine
