#include "backend/demo/RenderDemo.h"
#include "backend/render/FrameImage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

// One frame of animation moves the mean by about 0.3, half a second by 3.
constexpr double kMaxMeanDifference = 1.0;

// Frame 60 of the demo against the committed reference. The reference is
// only ever replaced by hand (see tests/backend/README.md).
TEST(DemoScreenshotTest, Frame60MatchesTheReference) {
    const std::filesystem::path outputDir = KILN_BACKEND_OUTPUT_DIR;
    std::filesystem::create_directories(outputDir);
    const std::string actualPath = (outputDir / "demo_frame60.png").string();
    const std::string referencePath = std::string(KILN_BACKEND_REFERENCE_DIR) + "/demo_frame60.png";
    std::filesystem::remove(actualPath);

    RenderDemoOptions options;
    options.screenshotPath = actualPath;
    options.frames = 60;
    ASSERT_EQ(RunRenderDemo(options), 0) << "the demo could not draw offscreen; see the log above";

    std::string error;
    const auto actual = FrameImage::LoadPng(actualPath, &error);
    ASSERT_TRUE(actual) << error;
    const auto reference = FrameImage::LoadPng(referencePath, &error);
    ASSERT_TRUE(reference) << error << "\nTo create it on purpose: SDL_VIDEODRIVER=offscreen kiln_render_demo "
                           << "--screenshot " << referencePath << " --frames 60";
    const auto difference = FrameImage::MeanDifference(*actual, *reference);
    ASSERT_TRUE(difference) << "size " << actual->width << "x" << actual->height << " vs reference "
                            << reference->width << "x" << reference->height;
    EXPECT_LE(*difference, kMaxMeanDifference) << "frame written to " << actualPath;
}

} // namespace
} // namespace Engine
