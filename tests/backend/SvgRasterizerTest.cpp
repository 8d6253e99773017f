/*
 * Checks that SVG text or files become pixel images of a requested size, and that bad input is
 * refused with a message. Most tests rasterise a tiny two-colour picture and read single pixels
 * back, so scale, centring and alpha can be worked out by hand. The others cover refusals, links
 * to outside files, and the icon folder in the source assets, where each picture is drawn at two
 * sizes and its opaque pixels are counted.
 */
#include "backend/ui/SvgRasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Engine {
namespace {

// Pixels lie row by row, four bytes each: in an image 8 wide, pixel (6, 3) starts at byte (3 * 8 +
// 6) * 4 = 120. Nothing checks the range, so x and y must lie inside the image.
std::array<uint8_t, 4> At(const FrameImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Left half opaque red, right half half-transparent blue.
constexpr const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
  <rect x="0" y="0" width="2" height="4" fill="#ff0000"/>
  <rect x="2" y="0" width="2" height="4" fill="#0000ff" fill-opacity="0.5"/>
</svg>)";

TEST(SvgRasterizerTest, DrawsThePictureIntoStraightAlphaPixels) {
    std::string error;
    const auto image = SvgRasterizer::FromMemory(kHalves, 8, 8, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 8);
    // Four picture units across 8 pixels give a scale of 2, so red covers columns 0 to 3 and blue
    // columns 4 to 7.
    EXPECT_EQ(At(*image, 1, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(At(*image, 2, 7), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    // Not premultiplied: the colour stays full blue, only the alpha halves.
    const auto blue = At(*image, 6, 3);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], 255);
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(blue[3], 128, 1);
}

TEST(SvgRasterizerTest, KeepsTheAspectRatioCentredInAnotherShape) {
    // A square picture in a wide rectangle: transparent bands left and right.
    const auto image = SvgRasterizer::FromMemory(kHalves, 16, 8);
    ASSERT_TRUE(image);
    // The 4 by 4 picture fits at scale 2, limited by the height, and so takes 8 of the 16 columns.
    // The margin is (16 - 8) / 2 = 4, which puts the picture in columns 4 to 11: columns 1 and 14
    // fall in the bands, and column 5 in the red half.
    EXPECT_EQ(At(*image, 1, 4)[3], 0);
    EXPECT_EQ(At(*image, 14, 4)[3], 0);
    EXPECT_EQ(At(*image, 5, 4), (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST(SvgRasterizerTest, RefusesWhatIsNotADrawablePicture) {
    struct Case {
        const char* name;
        std::string svg;
        int w, h;
    };
    // The first four rows ask for a good size with unusable text. The last two pass a good
    // picture, so the requested size alone must cause the refusal, including a width one past the
    // limit.
    const Case cases[] = {
        {"garbage", "this is not a picture", 8, 8},
        {"empty", "", 8, 8},
        {"cut short", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"><rect", 8, 8},
        {"no size", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"2\" height=\"2\"/></svg>", 8, 8},
        {"zero size", kHalves, 0, 8},
        {"huge", kHalves, SvgRasterizer::kMaxSidePx + 1, 8},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SvgRasterizer::FromMemory(c.svg, c.w, c.h, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    EXPECT_FALSE(SvgRasterizer::FromFile("/nonexistent/kiln/icon.svg", 8, 8, &error));
    // The message must name the path, so that a failed load can be traced to its file.
    EXPECT_NE(error.find("/nonexistent/kiln/icon.svg"), std::string::npos) << error;
}

TEST(SvgRasterizerTest, NeverReachesForOtherFiles) {
    // A picture parsed from memory has no folder: an image it links is not
    // loaded, even a readable one named by its full path.
    const auto dir = std::filesystem::temp_directory_path() / ("kiln_svg_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FrameImage red;
    red.width = red.height = 4;
    red.rgba.assign(4 * 4 * 4, 255);
    // All bytes were set to 255, so clearing green and blue leaves opaque red.
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i + 1] = red.rgba[i + 2] = 0;
    const std::string png = (dir / "red.png").string();
    // The linked file has to exist, or the transparent result below would prove nothing.
    ASSERT_TRUE(red.WritePng(png));
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 4 4">
      <image x="0" y="0" width="4" height="4" xlink:href="file://)" + png + R"("/></svg>)";
    const auto image = SvgRasterizer::FromMemory(svg, 4, 4);
    // Removed before the assertion, which would leave the test early and keep the folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(image);
    // Had the link been followed, the image would cover the whole square with opaque red, so one
    // pixel with any alpha fails.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(At(*image, x, y)[3], 0) << x << "," << y;
}

TEST(SvgRasterizerTest, EveryShippedIconDrawsAtTheSizesTheInterfaceUses) {
    // The shared set other windows name by sprite; any further picture in
    // the folder is held to the same.
    const char* const shared[] = {"coin", "diamond", "boost", "autocollect", "profit", "shop", "wheel", "labs",
                                  "mission", "achievement", "settings", "prev", "next", "finger", "star",
                                  "star_empty", "ad_badge", "lock", "max_badge", "prestige_1", "prestige_2",
                                  "prestige_3", "prestige_4", "prestige_5", "close", "check", "gift", "gold",
                                  "guide", "news", "timewarp", "sound", "music", "vibration", "language", "rate",
                                  "stats"};
    const std::filesystem::path dir = std::filesystem::path(KILN_SOURCE_ASSETS) / "icons";
    // The walk below sees just the files that are there, so a missing shared icon has to be caught
    // by name here.
    for (const char* name : shared) EXPECT_TRUE(std::filesystem::exists(dir / (std::string(name) + ".svg"))) << name;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".svg") continue;
        for (int px : {24, 96}) {
            std::string error;
            const auto image = SvgRasterizer::FromFile(entry.path(), px, px, &error);
            ASSERT_TRUE(image) << entry.path() << ": " << error;
            size_t opaque = 0;
            // Starting at byte 3 and stepping by 4 visits the alpha values, and each one above 200
            // adds 1. At 24 pixels a side there are 576 pixels, so the count must lie above 72 and
            // below 576.
            for (size_t i = 3; i < image->rgba.size(); i += 4) opaque += image->rgba[i] > 200;
            // Something fills a fair part of the square, and not all of it
            // (a picture, not a tile).
            EXPECT_GT(opaque, image->rgba.size() / 4 / 8) << entry.path() << " at " << px;
            EXPECT_LT(opaque, image->rgba.size() / 4) << entry.path() << " at " << px;
        }
    }
}

} // namespace
} // namespace Engine
