#pragma once

#include "backend/render/FrameImage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Draws an SVG picture into straight-alpha RGBA pixels of the asked size,
// the picture fitted inside and centred as its own aspect ratio says.
// Pictures are parsed from memory, so one can never pull in another file.
class SvgRasterizer {
public:
    // Beyond this a request is a mistake, not a picture.
    static constexpr int kMaxSidePx = 4096;

    // Reports the reason in *error and gives nothing for a document that is
    // not a drawable SVG or a size outside 1..kMaxSidePx; never throws.
    static std::optional<FrameImage> FromMemory(std::string_view svg, int widthPx, int heightPx,
                                                std::string* error = nullptr);
    // Changes whenever the same picture and size could come out as other
    // pixels (another library release, another fitting rule): part of the
    // key of kept pixels.
    static std::string Identity();

    static std::optional<FrameImage> FromFile(const std::filesystem::path& file, int widthPx, int heightPx,
                                              std::string* error = nullptr);
};

} // namespace Engine
