#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string_view>

namespace Engine {

// The size a text takes at a font size, in the same units as the size.
// Headless runs use an estimate (narrow glyphs about half an em, wide CJK
// glyphs a full em, 1.2 em per line); the desktop backend installs its font
// measurement so best-fit texts and layouts agree with what is drawn.
class TextMetrics {
public:
    using Measure = std::function<glm::vec2(std::string_view utf8, float fontSize)>;

    static glm::vec2 Size(std::string_view utf8, float fontSize);
    // An empty function goes back to the estimate.
    static void Install(Measure measure);
    static glm::vec2 Estimate(std::string_view utf8, float fontSize);
};

} // namespace Engine
