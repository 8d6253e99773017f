/*
 * Checks the geometry of single shapes with no trigger world around them. A table of sphere and
 * box pairs is tested in both argument orders, and each overlapping pair must have overlapping
 * bounds too. A second test measures a turned box's bounds and probes points in and out of one.
 */
#include "platform/physics/TriggerShape.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace Engine;

TEST(TriggerShapeTest, OverlapTable) {
    glm::quat turn45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    struct Case {
        const char* name;
        TriggerShape a, b;
        bool overlap;
    };
    // Touching counts as overlapping: the spheres 2 apart have radii that add up to 2. Near the
    // box corner the closest point is (1, 1, 0), 0.8 away on both X and Y, so 1.13 in all: more
    // than the radius, although the bounds meet.
    const Case cases[] = {
        {"spheres apart", TriggerShape::Sphere({0, 0, 0}, 1), TriggerShape::Sphere({2.1f, 0, 0}, 1), false},
        {"spheres touching", TriggerShape::Sphere({0, 0, 0}, 1), TriggerShape::Sphere({2, 0, 0}, 1), true},
        {"sphere near a box corner", TriggerShape::Sphere({1.8f, 1.8f, 0}, 1),
         TriggerShape::Box({0, 0, 0}, {1, 1, 1}), false},
        {"sphere on a box face", TriggerShape::Sphere({1.9f, 0, 0}, 1), TriggerShape::Box({0, 0, 0}, {1, 1, 1}), true},
        // The turned box reaches sqrt(2) along X but its corner is at y = 0.
        {"turned box reaches further", TriggerShape::Sphere({2.3f, 0, 0}, 1),
         TriggerShape::Box({0, 0, 0}, {1, 1, 1}, turn45), true},
        {"boxes whose bounds overlap but not they", TriggerShape::Box({0, 0, 0}, {1, 1, 1}, turn45),
         TriggerShape::Box({1.9f, 1.9f, 0}, {0.5f, 0.5f, 0.5f}), false},
        {"boxes overlapping", TriggerShape::Box({0, 0, 0}, {1, 1, 1}, turn45),
         TriggerShape::Box({1.2f, 0.3f, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"parallel boxes apart", TriggerShape::Box({0, 0, 0}, {1, 1, 1}), TriggerShape::Box({0, 0, 2.5f}, {1, 1, 1}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap);
        if (c.overlap) {
            EXPECT_TRUE(c.a.Bounds().Overlaps(c.b.Bounds())); // the broad phase never drops a real pair
        }
    }
}

TEST(TriggerShapeTest, BoundsAndContainment) {
    glm::quat turn45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    Aabb bounds = TriggerShape::Box({1, 0, 0}, {1, 1, 1}, turn45).Bounds();
    EXPECT_NEAR(bounds.max.x, 1 + std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.max.z, 1.0f, 1e-5f);
    // At 45 degrees both points lie 1.7 from the centre: within the half extent of 2 on the long
    // axis, beyond the 1 across it.
    TriggerShape box = TriggerShape::Box({0, 0, 0}, {2, 1, 1}, turn45);
    EXPECT_TRUE(box.Contains({1.2f, 1.2f, 0}));   // along its long axis
    EXPECT_FALSE(box.Contains({1.2f, -1.2f, 0})); // across it
}
