#include "meta/fly/FlyPathMath.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using Kiln::FlyPathMath;

// A swing starts where the craft is, climbs a fifth above that height,
// wobbles up and down in turn on its way and ends exactly at the end point.
TEST(FlyPathMathTest, ASwingClimbsAndWobblesInTurnToItsEnd) {
    Engine::Random::InitState(7);
    const glm::vec3 start(2.0f, 3.0f, 0.0f), end(-2.0f, -3.0f, 0.0f);
    const auto points = FlyPathMath::SwingPath(start, end);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    EXPECT_FLOAT_EQ(points[1].y, 3.6f);
    EXPECT_FLOAT_EQ(points[1].x, 2.0f);
    for (int i = 2; i < 5; ++i) {
        const int step = i - 1; // the wobble's own count, from 1
        EXPECT_FLOAT_EQ(points[i].x, 2.0f - 0.8f * static_cast<float>(step)) << i;
        const float wobble = points[i].y - 3.6f;
        if (step % 2 == 1) {
            EXPECT_GE(wobble, 0.05f - 1e-5f) << i;
            EXPECT_LE(wobble, 0.15f + 1e-5f) << i;
        } else {
            EXPECT_LE(wobble, -0.05f + 1e-5f) << i;
            EXPECT_GE(wobble, -0.15f - 1e-5f) << i;
        }
    }
}

// The next rest point is never the current one, and every other point comes
// up; a list of one point gives that point rather than looping.
TEST(FlyPathMathTest, TheNextRestPointIsAlwaysAnotherOne) {
    Engine::Random::InitState(11);
    const std::vector<glm::vec3> points = {{2, 3, 0}, {0, 0, 0}, {2, -3, 0}};
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 next = FlyPathMath::NextRestPoint(points, points[0]);
        ASSERT_NE(next, points[0]);
        seen[next == points[1] ? 1 : 2]++;
    }
    EXPECT_GT(seen[1], 100);
    EXPECT_GT(seen[2], 100);
    EXPECT_EQ(FlyPathMath::NextRestPoint({{1, 1, 0}}, {1, 1, 0}), glm::vec3(1, 1, 0));
}
