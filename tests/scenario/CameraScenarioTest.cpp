#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

float XOf(const std::string& line) { return std::stof(line.substr(3)); }

} // namespace

// The automation drag is a player's drag: it reaches the camera through the
// same pointer, moves it along the stack, flings and stops at the range.
TEST(CameraScenarioTest, DragMovesTheCameraAlongTheStackWithAFlingWithinRange) {
    TempDir dir("scenario-camera");
    // The headless screen is 1080 wide: half of it down the screen is five
    // units up the stack.
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "get camera x\n"
                     "drag 540 600 540 1140 0.25\n"
                     "get camera x\n"
                     "frames 120\n"
                     "get camera x\n"
                     "drag 540 1800 540 100 0.1\ndrag 540 1800 540 100 0.1\ndrag 540 1800 540 100 0.1\n"
                     "frames 120\n"
                     "get camera x\n"
                     "drag 540 100 540 1800 0.1\ndrag 540 100 540 1800 0.1\ndrag 540 100 540 1800 0.1\n"
                     "drag 540 100 540 1800 0.1\ndrag 540 100 540 1800 0.1\n"
                     "frames 120\n"
                     "get camera x\n"
                     "get camera w\n");
    ASSERT_EQ(r.exitCode, 1) << r.out << r.err; // the last line is refused
    const auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 18u) << r.out;
    EXPECT_EQ(lines[0], "ok -43");
    EXPECT_NEAR(XOf(lines[2]), -38.0f, 1e-3f) << lines[2];
    // Let go while moving: the fling carries it further up.
    EXPECT_GT(XOf(lines[4]), -37.5f) << lines[4];
    // Dragged up the screen: back down to the bottom of the range.
    EXPECT_EQ(lines[9], "ok -43");
    // Far up the stack: held at the top of the range the factory view sets,
    // -23 + 20 per unlocked floor (none yet).
    EXPECT_EQ(lines[16], "ok -23");
    EXPECT_EQ(lines[17].rfind("error", 0), 0u) << lines[17];
}
