#include "backend/scene/StillTracker.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

const glm::vec4 kColour{0.8f, 0.6f, 0.4f, 1.0f};

glm::mat4 At(float x) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0)); }

// Frames one shape stays at x until the tracker calls it still (0 when it
// never does within the limit).
int FramesToSettle(StillTracker& tracker, const void* source, float x, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        const bool still = tracker.Update(source, MeshKind::Box, At(x), kColour);
        tracker.EndFrame();
        if (still) return frame;
    }
    return 0;
}

TEST(StillTrackerTest, AShapeSettlesAfterItsTimeAndLeavesAtOnceWhenItChanges) {
    StillTracker tracker;
    int wall = 0;
    // Seen first, then unchanged for the settling time.
    EXPECT_EQ(FramesToSettle(tracker, &wall, 0.0f, 500), static_cast<int>(StillTracker::kSettleFrames) + 1);
    EXPECT_TRUE(tracker.Update(&wall, MeshKind::Box, At(0.0f), kColour));
    const struct {
        const char* what;
        MeshKind kind;
        glm::mat4 world;
        glm::vec4 colour;
    } changes[] = {
        {"moved", MeshKind::Box, At(0.001f), kColour},
        {"recoloured", MeshKind::Box, At(0.0f), {0.8f, 0.6f, 0.41f, 1.0f}},
        {"another shape", MeshKind::Sphere, At(0.0f), kColour},
    };
    for (const auto& c : changes) {
        StillTracker fresh;
        FramesToSettle(fresh, &wall, 0.0f, 500);
        EXPECT_FALSE(fresh.Update(&wall, c.kind, c.world, c.colour)) << c.what;
    }
}

TEST(StillTrackerTest, EachReturnToMotionDoublesTheSettlingTime) {
    StillTracker tracker;
    int product = 0;
    const int first = FramesToSettle(tracker, &product, 0.0f, 10000);
    const int second = FramesToSettle(tracker, &product, 1.0f, 10000);
    const int third = FramesToSettle(tracker, &product, 2.0f, 10000);
    EXPECT_EQ(first, 61);
    EXPECT_EQ(second, 121);
    EXPECT_EQ(third, 241);
    // Stops shorter than that no longer count: it keeps moving for good.
    for (int stop = 0; stop < 5; ++stop) EXPECT_EQ(FramesToSettle(tracker, &product, 3.0f + stop, 200), 0);
}

TEST(StillTrackerTest, WalkingWithoutAStopDoesNotLengthenTheSettlingTime) {
    StillTracker tracker;
    int walker = 0;
    // Walking every frame without ever having been still: the first stop
    // still settles in the base time.
    for (int frame = 0; frame < 1000; ++frame) {
        EXPECT_FALSE(tracker.Update(&walker, MeshKind::Capsule, At(static_cast<float>(frame)), kColour));
        tracker.EndFrame();
    }
    EXPECT_EQ(FramesToSettle(tracker, &walker, 5000.0f, 500), static_cast<int>(StillTracker::kSettleFrames) + 1);
}

TEST(StillTrackerTest, ShapesNoLongerDrawnAreForgotten) {
    StillTracker tracker;
    int gone = 0, stays = 0;
    tracker.Update(&gone, MeshKind::Box, At(0.0f), kColour);
    tracker.EndFrame();
    EXPECT_EQ(tracker.Tracked(), 1u);
    for (int frame = 0; frame < 300; ++frame) {
        tracker.Update(&stays, MeshKind::Box, At(0.0f), kColour);
        tracker.EndFrame();
    }
    EXPECT_EQ(tracker.Tracked(), 1u);
    // Back after it was forgotten: it settles again from the start.
    EXPECT_FALSE(tracker.Update(&gone, MeshKind::Box, At(0.0f), kColour));
}

} // namespace
} // namespace Engine
