#include "backend/demo/RenderDemo.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

// Frame 60 of the demo against the committed reference. The reference is
// only ever replaced on purpose (see tests/backend/README.md).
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

    EXPECT_TRUE(KilnTest::ExpectMatchesReference(actualPath, referencePath));
}

} // namespace
} // namespace Engine
