/*
 * Reads a whole file into memory and accepts it as an image only when its first 24 bytes hold a
 * PNG signature and an IHDR chunk with a usable size. Pixel data and checksums are not looked at,
 * so a file that passes may still fail to decode. A refused file gives null, plus a reason when
 * the caller passed an error string.
 */
#include "platform/templates/ImageResource.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

std::shared_ptr<const ImageResource> ImageResource::FromFile(const std::filesystem::path& file,
                                                             std::string resourcePath, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open the file";
        return nullptr;
    }
    auto image = std::shared_ptr<ImageResource>(new ImageResource());
    image->mBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto& b = image->mBytes;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        if (error) *error = "not a PNG file";
        return nullptr;
    }
    auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
               static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
    };
    // Big-endian, so the bytes 00 00 01 00 give 256.
    const uint32_t w = be32(16), h = be32(20);
    // The 2^24 cap also keeps the casts to int below lossless.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) {
        if (error) *error = "PNG header with an unusable size";
        return nullptr;
    }
    image->mWidth = static_cast<int>(w);
    image->mHeight = static_cast<int>(h);
    image->mResourcePath = std::move(resourcePath);
    image->mFile = file;
    return image;
}

} // namespace Engine
