/*
 * Judges a captured frame against a stored reference image, pixel by pixel, with a tolerance per
 * channel and an allowed share of differing pixels. The check loads both files as RGBA, compares
 * them and, when too much differs, writes a picture marking the differences beside the actual
 * frame. With the update variable set, an updatable check overwrites the reference instead of
 * comparing. Failed reads, failed writes of the frame or reference, and unequal sizes become
 * assertion failures that carry their reason.
 */
#include "support/ScreenshotCompare.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace KilnTest {

namespace {

// Each factor is widened before multiplying, so the product is not computed in int.
size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// Only the exact value 1 counts; "true" or "yes" leaves the references alone.
bool UpdateRequested() {
    const char* update = std::getenv("KILN_UPDATE_REFERENCES");
    return update && std::string(update) == "1";
}

// Takes a fraction, not a percentage: 0.0125 becomes 1.250%.
std::string Percent(double share) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << share * 100.0 << "%";
    return text.str();
}

std::string RegenerateHint(const std::string& referencePath) {
    return "\nIf the new look is intended, regenerate the reference on purpose, look at it and commit it: "
           "run the test again with KILN_UPDATE_REFERENCES=1 (writes " +
           referencePath + ")";
}

} // namespace

// A pixel counts once however many of its channels are off, and a difference equal to the
// threshold still passes: with a threshold of 8, 100 against 108 matches and 109 does not. Alpha
// is compared too, though the result is drawn opaque.
std::optional<PictureDifference> ComparePictures(const Picture& actual, const Picture& reference,
                                                 int channelThreshold) {
    // Both buffers must hold exactly four bytes per pixel of the same size, which keeps the
    // indexing below in bounds.
    if (actual.width != reference.width || actual.height != reference.height ||
        actual.rgba.size() != ByteCount(actual.width, actual.height) || reference.rgba.size() != actual.rgba.size())
        return std::nullopt;
    PictureDifference result;
    result.total = static_cast<int64_t>(actual.width) * actual.height;
    result.image = Picture{actual.width, actual.height, std::vector<uint8_t>(actual.rgba.size())};
    for (size_t i = 0; i < actual.rgba.size(); i += 4) {
        bool differs = false;
        for (size_t c = 0; c < 4; ++c)
            differs = differs || std::abs(int(actual.rgba[i + c]) - int(reference.rgba[i + c])) > channelThreshold;
        uint8_t* out = &result.image.rgba[i];
        if (differs) {
            ++result.differing;
            out[0] = 255;
            out[1] = 0;
            out[2] = 0;
        } else {
            // Pale grey of the reference, so the red stands out yet the
            // layout stays readable around it.
            const int grey = (reference.rgba[i] * 3 + reference.rgba[i + 1] * 6 + reference.rgba[i + 2]) / 10;
            // Maps grey 0..255 to 96..240, so even black stays pale: a reference pixel of 200,
            // 100, 50 gives grey 125, then 96 + 70 = 166.
            out[0] = out[1] = out[2] = static_cast<uint8_t>(96 + grey * 144 / 255);
        }
        out[3] = 255;
    }
    return result;
}

std::optional<Picture> LoadPicture(const std::string& path, std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand every image to RGBA whatever channels the file has, so the copy
    // below can count four bytes per pixel.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        if (error) *error = "cannot read image '" + path + "': " + (reason ? reason : "unknown error");
        return std::nullopt;
    }
    Picture picture{width, height, std::vector<uint8_t>(pixels, pixels + ByteCount(width, height))};
    stbi_image_free(pixels);
    return picture;
}

bool WritePicture(const Picture& picture, const std::string& path, std::string* error) {
    // Keeps stb from reading past the end of a buffer shorter than its dimensions claim.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != ByteCount(picture.width, picture.height)) {
        if (error) *error = "cannot write '" + path + "': the picture is empty or malformed";
        return false;
    }
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        if (error) *error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string DifferencePathFor(const std::string& actualPath) {
    std::filesystem::path path(actualPath);
    // Swaps only the last extension: main.png becomes main.diff.png in the same folder.
    path.replace_extension(".diff.png");
    return path.string();
}

::testing::AssertionResult ExpectMatchesReference(const std::string& actualPath, const std::string& referencePath,
                                                  const ScreenshotOptions& options) {
    std::string error;
    const auto actual = LoadPicture(actualPath, &error);
    if (!actual) return ::testing::AssertionFailure() << error;
    const std::string diffPath = DifferencePathFor(actualPath);
    std::error_code ignored;
    std::filesystem::remove(diffPath, ignored); // a stale one would mislead
    // The actual frame has already loaded here, so an unreadable capture never replaces the
    // reference.
    if (options.updatable && UpdateRequested()) {
        if (!WritePicture(*actual, referencePath, &error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "reference rewritten: " << referencePath;
    }
    const auto reference = LoadPicture(referencePath, &error);
    // A missing reference fails the check and is not created from the actual frame; the message
    // tells how to write it.
    if (!reference)
        return ::testing::AssertionFailure() << error << RegenerateHint(referencePath) << "\nActual frame: "
                                             << actualPath;
    const auto difference = ComparePictures(*actual, *reference, options.channelThreshold);
    // Both pictures come from LoadPicture with buffers that fit their dimensions, so an empty
    // result can only mean unequal sizes.
    if (!difference)
        return ::testing::AssertionFailure() << "size " << actual->width << "x" << actual->height
                                             << " against the reference's " << reference->width << "x"
                                             << reference->height << "\nActual frame: " << actualPath
                                             << RegenerateHint(referencePath);
    const std::string share = Percent(difference->Share());
    // The limit is inclusive, and a pass leaves no difference image behind.
    if (difference->Share() <= options.maxDifferingShare)
        return ::testing::AssertionSuccess() << share << " of the pixels differ";
    auto failure = ::testing::AssertionFailure();
    failure << difference->differing << " of " << difference->total << " pixels (" << share
            << ") differ by more than " << options.channelThreshold << " on a channel; at most "
            << Percent(options.maxDifferingShare) << " may\nActual frame: " << actualPath;
    // The check has failed either way; a failed write only changes what the message says.
    if (WritePicture(difference->image, diffPath, &error))
        failure << "\nDifference (red): " << diffPath;
    else
        failure << "\nThe difference image could not be written: " << error;
    return failure << "\nReference: " << referencePath << RegenerateHint(referencePath);
}

::testing::AssertionResult ExpectMatchesReference(const Picture& actual, const std::string& actualPath,
                                                  const std::string& referencePath, const ScreenshotOptions& options) {
    std::string error;
    // The frame is saved first and read back by the other overload, so it stays on disk for
    // inspection.
    if (!WritePicture(actual, actualPath, &error)) return ::testing::AssertionFailure() << error;
    return ExpectMatchesReference(actualPath, referencePath, options);
}

} // namespace KilnTest
