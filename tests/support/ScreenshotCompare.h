#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KilnTest {

// An 8-bit RGBA picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct ScreenshotOptions {
    // A channel at most this far from the reference counts as equal: edge
    // antialiasing and font hinting move by a few levels between Mesa builds,
    // a missing glyph or a recoloured button by far more.
    int channelThreshold = 24;
    // Share of the pixels (0..1) allowed past the threshold. One short label
    // of the 540x960 stage covers about 0.2% of it.
    double maxDifferingShare = 0.0005;
    // False for checks that a wrong picture is refused: those never replace
    // the reference, even while references are being regenerated.
    bool updatable = true;
};

struct PictureDifference {
    int64_t differing = 0; // pixels past the threshold on any channel
    int64_t total = 0;
    double Share() const { return total > 0 ? static_cast<double>(differing) / static_cast<double>(total) : 0.0; }
    // The reference faded to grey, each differing pixel in full red.
    Picture image;
};

// Nothing when the sizes differ.
std::optional<PictureDifference> ComparePictures(const Picture& actual, const Picture& reference,
                                                 int channelThreshold);

std::optional<Picture> LoadPicture(const std::string& path, std::string* error);
bool WritePicture(const Picture& picture, const std::string& path, std::string* error);

// Where the difference image of `actualPath` goes: beside it, "x.png" -> "x.diff.png".
std::string DifferencePathFor(const std::string& actualPath);

// The one screenshot check. Compares the PNG at `actualPath` with the one at
// `referencePath`; on failure it reports the differing share and writes the
// difference image beside the actual frame. With KILN_UPDATE_REFERENCES=1 in
// the environment the reference is rewritten from the actual frame instead
// (on purpose only; look at it before committing it).
::testing::AssertionResult ExpectMatchesReference(const std::string& actualPath, const std::string& referencePath,
                                                  const ScreenshotOptions& options = {});

// The same for a picture in memory, first written to `actualPath`.
::testing::AssertionResult ExpectMatchesReference(const Picture& actual, const std::string& actualPath,
                                                  const std::string& referencePath,
                                                  const ScreenshotOptions& options = {});

// Any image type with width, height and an RGBA byte vector (the backend's
// frame read-back) is taken as it is.
template <typename Image>
    requires requires(const Image& image) {
        { image.width } -> std::convertible_to<int>;
        { image.height } -> std::convertible_to<int>;
        { image.rgba } -> std::convertible_to<std::vector<uint8_t>>;
    } && (!std::same_as<Image, Picture>)
::testing::AssertionResult ExpectMatchesReference(const Image& actual, const std::string& actualPath,
                                                  const std::string& referencePath,
                                                  const ScreenshotOptions& options = {}) {
    return ExpectMatchesReference(Picture{actual.width, actual.height, actual.rgba}, actualPath, referencePath,
                                  options);
}

} // namespace KilnTest
