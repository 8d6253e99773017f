/*
 * Feeds hand-made pointer, key and scroll events into an Input and reads its state back.
 * BeginFrame opens each frame: it drops the press and release edges and the scroll of the frame
 * before, while holds and the pointer position carry over. The last test checks the key name table
 * in both directions.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { input.Reset(); }
    Input input;
};

TEST_F(InputTest, TapWithinOneFrameReportsBothEdgesAndIsGoneNextFrame) {
    input.BeginFrame();
    input.PointerDown({10, 20});
    input.PointerUp({12, 22});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(12, 22));

    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(12, 22));
}

TEST_F(InputTest, HoldAcrossFramesPressesOnceAndDragsPosition) {
    input.BeginFrame();
    input.PointerDown({0, 0});
    input.BeginFrame();
    input.PointerMove({5, 7});
    // A duplicate down (lost release) must not press again.
    input.PointerDown({5, 7});
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(5, 7));
    input.BeginFrame();
    input.PointerUp({6, 8});
    EXPECT_TRUE(input.PointerReleased());
    // An up without a down is not a release.
    input.BeginFrame();
    input.PointerUp({6, 8});
    EXPECT_FALSE(input.PointerReleased());
}

TEST_F(InputTest, KeyRepeatPressesOnceAndScrollAccumulatesPerFrame) {
    input.BeginFrame();
    input.KeyDown(Key::Space);
    input.Scroll({0, 1});
    input.Scroll({0, 2});
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_EQ(input.ScrollDelta(), glm::vec2(0, 3));
    input.BeginFrame();
    input.KeyDown(Key::Space); // auto-repeat
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    EXPECT_EQ(input.ScrollDelta(), glm::vec2(0));
    input.KeyUp(Key::Space);
    EXPECT_FALSE(input.KeyHeld(Key::Space));
    // An unmapped key leaves no held state behind, so unrelated unknown keys can't look like one
    // key being down.
    input.KeyDown(Key::Unknown);
    EXPECT_FALSE(input.KeyHeld(Key::Unknown));
}

TEST_F(InputTest, ReleaseAllOnFocusLossEndsTheHoldWithARelease) {
    // Both presses come before BeginFrame, so their press edges are already spent and only the
    // holds remain for ReleaseAll to end.
    input.PointerDown({1, 1});
    input.KeyDown(Key::A);
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FALSE(input.KeyHeld(Key::A));
}

TEST(KeyNameTest, EveryKeyHasAUniqueNameThatRoundTrips) {
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view name = KeyName(key);
        EXPECT_NE(name, "Unknown") << i;
        // The round trip also proves uniqueness: if two keys shared a name, the lookup could
        // return only one of them and the other would fail here.
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_EQ(KeyName(Key::F11), "F11");
    // Lookup is case sensitive, and a name that isn't found gives Key::Unknown.
    EXPECT_EQ(KeyFromName("f11"), Key::Unknown);
    EXPECT_EQ(KeyName(static_cast<Key>(250)), "Unknown");
}

} // namespace
} // namespace Engine
