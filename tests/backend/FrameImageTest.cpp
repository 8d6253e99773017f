/*
 * Checks that an image written as PNG loads back byte for byte, and that failed loads and writes
 * return false and leave a message in the caller's string.
 */
#include "backend/render/FrameImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Engine {
namespace {

FrameImage Solid(int w, int h, uint8_t value) {
    FrameImage image;
    image.width = w;
    image.height = h;
    // The value fills alpha as well as the colours.
    image.rgba.assign(static_cast<size_t>(w * h * 4), value);
    return image;
}

TEST(FrameImageTest, PngRoundTripKeepsPixelsAndRowOrder) {
    const auto dir = std::filesystem::temp_directory_path() / ("kiln_frame_image_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FrameImage image = Solid(3, 2, 255);
    image.rgba[0] = 10; // top-left red
    // Row 1, column 2 at width 3 is pixel 5, so its green is byte 5 * 4 + 1 = 21 of 24; with
    // unlike marks in opposite corners, flipped rows or swapped channels fail the comparison.
    image.rgba[(1 * 3 + 2) * 4 + 1] = 20; // bottom-right green
    const std::string path = (dir / "roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(image.WritePng(path, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    const auto loaded = FrameImage::LoadPng(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->rgba, image.rgba);
    std::filesystem::remove_all(dir);
}

TEST(FrameImageTest, FailuresAreReportedNotHidden) {
    std::string error;
    EXPECT_FALSE(FrameImage::LoadPng("/nonexistent/dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent/dir/x.png"), std::string::npos);
    // Cleared between calls, or the previous message would satisfy the next check.
    error.clear();
    EXPECT_FALSE(Solid(2, 2, 0).WritePng("/nonexistent/dir/x.png", &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(FrameImage().WritePng("/tmp/never.png", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace Engine
