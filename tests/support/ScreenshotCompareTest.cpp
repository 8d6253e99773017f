/*
 * Exercises the screenshot check on small pictures built in memory, from the bare pixel count up
 * to files on disk. The first test calls ComparePictures directly; the fixture tests go through
 * ExpectMatchesReference, which compares an actual frame with the reference that SetUp stored and
 * leaves a difference image when too much differs. The frames and references live in the fixture's
 * temporary directory. KILN_UPDATE_REFERENCES is process-wide state that turns comparing into
 * rewriting, so the fixture clears it before and after each of its tests.
 */
#include "support/KilnProcess.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace KilnTest {
namespace {

// A 10 x 10 grey picture: one pixel is 1% of it.
Picture Grey(uint8_t value = 128) {
    // 400 bytes are 10 * 10 pixels of four channels, so alpha gets `value` as well.
    return Picture{10, 10, std::vector<uint8_t>(400, value)};
}

void SetChannel(Picture& picture, int pixel, int channel, uint8_t value) {
    // Channels are interleaved: pixel 42, channel 2 is byte 42 * 4 + 2 = 170. The pixel must lie
    // inside the picture and the channel within 0..3.
    picture.rgba[static_cast<size_t>(pixel) * 4 + static_cast<size_t>(channel)] = value;
}

TEST(ScreenshotCompareTest, CountsPixelsPastTheThresholdOnAnyChannel) {
    struct Case {
        const char* what;
        int channel;
        int delta;
        int64_t differing;
    };
    // A base of 128 leaves room on both sides: delta 25 gives 153 and delta -100 gives 28, so no
    // case wraps in the cast to uint8_t. Deltas 24 and 25 straddle the threshold of 24, which pins
    // it as inclusive.
    for (const Case& c : {Case{"within the threshold", 0, 24, 0}, Case{"just past it", 0, 25, 1},
                          Case{"darker counts too", 1, -25, 1}, Case{"blue alone", 2, 60, 1},
                          Case{"alpha alone", 3, -100, 1}}) {
        Picture actual = Grey();
        SetChannel(actual, 42, c.channel, static_cast<uint8_t>(128 + c.delta));
        const auto difference = ComparePictures(actual, Grey(), 24);
        ASSERT_TRUE(difference) << c.what;
        EXPECT_EQ(difference->differing, c.differing) << c.what;
        EXPECT_EQ(difference->total, 100);
        // The difference image marks exactly that pixel.
        const uint8_t* marked = &difference->image.rgba[42 * 4];
        EXPECT_EQ(marked[0] == 255 && marked[1] == 0 && marked[2] == 0, c.differing == 1) << c.what;
        // Byte 0 is the red of pixel 0, which no case touches.
        EXPECT_NE(difference->image.rgba[0], 255) << c.what << ": an equal pixel marked";
    }
    // Two channels of one pixel are still one pixel.
    Picture actual = Grey();
    SetChannel(actual, 3, 0, 0);
    SetChannel(actual, 3, 2, 255);
    EXPECT_EQ(ComparePictures(actual, Grey(), 24)->differing, 1);
    // 440 bytes fit 10 x 11 exactly, so the empty result comes from the size mismatch and not from
    // a malformed picture.
    EXPECT_FALSE(ComparePictures(Grey(), Picture{10, 11, std::vector<uint8_t>(440, 128)}, 24));
}

class ScreenshotFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the variable inherited from a shell, a comparison would rewrite the reference and
        // pass whatever the frame shows.
        unsetenv("KILN_UPDATE_REFERENCES");
        ASSERT_TRUE(WritePicture(Grey(), Reference(), nullptr));
    }
    void TearDown() override { unsetenv("KILN_UPDATE_REFERENCES"); }
    std::string Reference() const { return (mDir.path() / "reference.png").string(); }
    std::string Actual() const { return (mDir.path() / "actual.png").string(); }
    // A frame with `count` pixels turned white.
    static Picture WithWhitePixels(int count) {
        Picture picture = Grey();
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) SetChannel(picture, i, c, 255);
        return picture;
    }
    TempDir mDir{"screenshot_compare"};
};

TEST_F(ScreenshotFileTest, FailsPastTheAllowedShareReportingItAndWritingTheDifference) {
    ScreenshotOptions options;
    // Two of 100 pixels is exactly this share and still passes; three is the first count to fail.
    options.maxDifferingShare = 0.02;
    EXPECT_TRUE(ExpectMatchesReference(WithWhitePixels(2), Actual(), Reference(), options));
    EXPECT_FALSE(std::filesystem::exists(DifferencePathFor(Actual())));

    const auto result = ExpectMatchesReference(WithWhitePixels(3), Actual(), Reference(), options);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("3 of 100 pixels (3.000%)"), std::string::npos) << result.message();
    const auto diff = LoadPicture(DifferencePathFor(Actual()), nullptr);
    ASSERT_TRUE(diff) << "no difference image beside " << Actual();
    // Pixel 2 is the last whitened one and is marked red; pixel 3 is unchanged, so its green stays
    // above zero.
    EXPECT_EQ(diff->rgba[2 * 4], 255);
    EXPECT_EQ(diff->rgba[2 * 4 + 1], 0);
    EXPECT_NE(diff->rgba[3 * 4 + 1], 0);
    // The actual frame is left for a look too.
    EXPECT_EQ(LoadPicture(Actual(), nullptr)->rgba, WithWhitePixels(3).rgba);

    // A later match removes the stale difference image.
    EXPECT_TRUE(ExpectMatchesReference(Grey(), Actual(), Reference(), options));
    EXPECT_FALSE(std::filesystem::exists(DifferencePathFor(Actual())));
}

TEST_F(ScreenshotFileTest, MissingReferenceOrOtherSizeFailsWithTheWayToRegenerate) {
    const auto missing = ExpectMatchesReference(Grey(), Actual(), (mDir.path() / "none.png").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("KILN_UPDATE_REFERENCES=1"), std::string::npos);
    const auto sized = ExpectMatchesReference(Picture{10, 11, std::vector<uint8_t>(440, 128)}, Actual(), Reference());
    ASSERT_FALSE(sized);
    EXPECT_NE(std::string(sized.message()).find("10x11 against the reference's 10x10"), std::string::npos)
        << sized.message();
    // No frame was written at this path: an actual file that cannot be loaded fails the check.
    EXPECT_FALSE(ExpectMatchesReference((mDir.path() / "never-drawn.png").string(), Reference()));
}

TEST_F(ScreenshotFileTest, RegeneratingRewritesTheReferenceExceptForRefusalChecks) {
    setenv("KILN_UPDATE_REFERENCES", "1", 1);
    ScreenshotOptions refusal;
    refusal.updatable = false;
    // Half of the pixels differ, so an update would visibly change the reference; with `updatable`
    // false the comparison still decides, and the stored bytes stay grey.
    EXPECT_FALSE(ExpectMatchesReference(WithWhitePixels(50), Actual(), Reference(), refusal));
    EXPECT_EQ(LoadPicture(Reference(), nullptr)->rgba, Grey().rgba);

    EXPECT_TRUE(ExpectMatchesReference(WithWhitePixels(50), Actual(), Reference()));
    EXPECT_EQ(LoadPicture(Reference(), nullptr)->rgba, WithWhitePixels(50).rgba);
}

} // namespace
} // namespace KilnTest
