#include "platform/Time.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Automation's pointer is seen by frames, not by BeginFrame: the headless
// loop never calls it.
class InputInjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        input.Reset();
    }
    void TearDown() override { Time::Reset(); }
    static void NextFrame() { Time::BeginFrame(1.0f / 60.0f); }
    Input input;
};

TEST_F(InputInjectionTest, EdgesShowInTheNextFrameOnlyAndTheDeviceReturnsAfterTheRelease) {
    input.PointerDown({1, 1}); // the device's own pointer, under the injection
    input.InjectPointer({10, 20}, true);
    input.InjectPointer({11, 21}, true); // a move before the same frame keeps the press
    NextFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(11, 21));
    input.InjectPointer({30, 40}, true);
    NextFrame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    input.InjectPointer({30, 40}, false);
    NextFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    NextFrame();
    EXPECT_FALSE(input.IsInjected());
    EXPECT_FALSE(input.PointerReleased());
    EXPECT_TRUE(input.PointerHeld()); // the device again
    EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 1));
}

TEST_F(InputInjectionTest, APressAndReleaseBeforeOneFrameIsATap) {
    input.InjectPointer({5, 5}, true);
    input.InjectPointer({5, 5}, false);
    NextFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
}

} // namespace
} // namespace Engine
