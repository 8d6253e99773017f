/*
 * Parses command lines given as lists of strings, without opening a window. Good input yields
 * options, with defaults for what is not given; bad input yields an empty result and a message in
 * error.
 */
#include "backend/demo/RenderDemo.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RenderDemoArgsTest, ReadsEveryOption) {
    std::string error;
    const auto options = ParseRenderDemoArgs(
        {"--screenshot", "out.png", "--frames", "60", "--width", "720", "--height", "1280", "--fullscreen"}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_EQ(options->frames, 60);
    EXPECT_EQ(options->width, 720);
    EXPECT_EQ(options->height, 1280);
    EXPECT_TRUE(options->fullscreen);

    const auto defaults = ParseRenderDemoArgs({}, &error);
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->screenshotPath.empty());
    EXPECT_EQ(defaults->width, 540);
    EXPECT_EQ(defaults->height, 960);
}

TEST(RenderDemoArgsTest, RejectsBadInputWithAReason) {
    // Covers missing values, numbers below 1, trailing characters, an empty path and an unknown
    // option. "12x" and "1e3" show that the whole text must be a plain integer, not just its
    // start.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--width", "1e3"},
        {"--screenshot"}, {"--screenshot", ""}, {"--bogus"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseRenderDemoArgs(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace
} // namespace Engine
