/*
 * Moves pictures between image files and tightly packed RGBA memory through stb_image and
 * stb_image_write. Both directions tell failure by their return value and, when the caller passes
 * a string, by a message that names the path.
 */
#include "backend/render/FrameImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>

namespace Engine {

namespace {
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}
} // namespace

std::optional<FrameImage> FrameImage::LoadPng(const std::string& path, std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image expand or convert to RGBA whatever the file holds, so the copy
    // below can count on four bytes a pixel; channels only receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        Fail(error, "cannot read image '" + path + "': " + (reason ? reason : "unknown error"));
        return std::nullopt;
    }
    FrameImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

bool FrameImage::WritePng(const std::string& path, std::string* error) const {
    // The exact size matters because the writer reads width * height * 4 bytes unchecked: a 2x3
    // picture must hold 24.
    if (Empty() || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return Fail(error, "cannot write '" + path + "': the image is empty or malformed");
    // Written next to the target and renamed, so a crash mid-write never
    // leaves a truncated PNG where a good one was.
    const std::string temp = path + ".part";
    if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(error, "cannot write '" + path + "': " + std::strerror(errno));
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Taken before the clean-up, which reuses ec and would overwrite the reason.
        const std::string reason = ec.message();
        std::filesystem::remove(temp, ec);
        return Fail(error, "cannot write '" + path + "': " + reason);
    }
    return true;
}

} // namespace Engine
