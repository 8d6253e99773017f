#include "backend/scene/StillTracker.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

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

constexpr int kSettle = static_cast<int>(StillTracker::kSettleFrames);
constexpr int kAdmit = static_cast<int>(StillTracker::kAdmitFrames);

// Seen first, then unchanged for the settling time, then waiting at most
// until the next admission frame.
void ExpectSettledWithin(int frames, int settle) {
    EXPECT_GT(frames, settle);
    EXPECT_LE(frames, settle + kAdmit);
}

TEST(StillTrackerTest, AShapeSettlesAfterItsTimeAndLeavesAtOnceWhenItChanges) {
    StillTracker tracker;
    int wall = 0;
    ExpectSettledWithin(FramesToSettle(tracker, &wall, 0.0f, 500), kSettle);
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
    ExpectSettledWithin(first, kSettle);
    ExpectSettledWithin(second, 2 * kSettle);
    ExpectSettledWithin(third, 4 * kSettle);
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
    ExpectSettledWithin(FramesToSettle(tracker, &walker, 5000.0f, 500), kSettle);
}

// Each join redraws the kept picture: shapes that come to rest one after
// the other join on the same frame, and one ready just after that frame
// waits for the next.
TEST(StillTrackerTest, ShapesReadyAtDifferentFramesJoinTogether) {
    StillTracker tracker;
    constexpr int kShapes = 6;
    int shapes[kShapes] = {};
    // Shape i arrives at frame i * 7 and stays.
    int joined[kShapes] = {};
    for (int frame = 0; frame < 3 * (kSettle + kAdmit); ++frame) {
        for (int i = 0; i < kShapes; ++i)
            if (frame >= i * 7 && tracker.Update(&shapes[i], MeshKind::Sphere, At(static_cast<float>(i)), kColour) &&
                !joined[i])
                joined[i] = frame;
        tracker.EndFrame();
    }
    std::vector<int> joinFrames(std::begin(joined), std::end(joined));
    std::sort(joinFrames.begin(), joinFrames.end());
    joinFrames.erase(std::unique(joinFrames.begin(), joinFrames.end()), joinFrames.end());
    // Arrivals 35 frames apart need no more than two joins between them.
    ASSERT_FALSE(joinFrames.empty());
    EXPECT_LE(joinFrames.size(), 2u);
    for (int i = 0; i < kShapes; ++i) {
        EXPECT_NE(joined[i], 0) << i;
        ExpectSettledWithin(joined[i] - i * 7 + 1, kSettle);
    }
    if (joinFrames.size() == 2) {
        EXPECT_EQ(joinFrames[1] - joinFrames[0], kAdmit);
    }
}

// Shapes are followed by who they are, not by where they come in the
// frame: a list that changes its order (one shape gone, one added in
// front) neither unsettles the still ones nor hides a change.
TEST(StillTrackerTest, ShapesKeepTheirStateWhenTheFramesOrderChanges) {
    StillTracker tracker;
    int a = 0, b = 0, c = 0, newcomer = 0;
    for (int frame = 0; frame < kSettle + kAdmit + 1; ++frame) {
        for (const int* s : {&a, &b, &c}) tracker.Update(s, MeshKind::Box, At(0.0f), kColour);
        tracker.EndFrame();
    }
    // Reversed, with b gone and one more in front.
    EXPECT_FALSE(tracker.Update(&newcomer, MeshKind::Box, At(0.0f), kColour));
    EXPECT_TRUE(tracker.Update(&c, MeshKind::Box, At(0.0f), kColour));
    EXPECT_FALSE(tracker.Update(&a, MeshKind::Box, At(1.0f), kColour)) << "moved";
    tracker.EndFrame();
    // Back to the first order: b is still still, a starts over.
    EXPECT_FALSE(tracker.Update(&a, MeshKind::Box, At(1.0f), kColour));
    EXPECT_TRUE(tracker.Update(&b, MeshKind::Box, At(0.0f), kColour));
    EXPECT_TRUE(tracker.Update(&c, MeshKind::Box, At(0.0f), kColour));
    tracker.EndFrame();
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
