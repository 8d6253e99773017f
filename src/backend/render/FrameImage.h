#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// An 8-bit RGBA picture, top row first: a read-back frame, a reference
// screenshot or a texture source.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }

    // Reports the reason in *error on failure; never throws.
    static std::optional<FrameImage> LoadPng(const std::string& path, std::string* error = nullptr);
    bool WritePng(const std::string& path, std::string* error = nullptr) const;
};

} // namespace Engine
