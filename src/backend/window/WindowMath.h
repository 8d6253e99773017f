#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// The arithmetic between the window's points, its drawable pixels and the
// display: pointer positions arrive in points (or, for fingers, as fractions
// of the window) and the game works in drawable pixels, which outnumber the
// points on a high-density screen.
class WindowMath {
public:
    // Desktops that scale by density report it as dots per inch; this many
    // is one pixel per point.
    static constexpr float kBaseDpi = 96.0f;

    // A window point as a drawable pixel; the point itself while either size
    // is unknown (a minimised window reports zero).
    static glm::vec2 ToDrawable(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // A finger position (0..1 across the window) as a drawable pixel.
    static glm::vec2 FingerToDrawable(glm::vec2 fraction, glm::ivec2 drawableSize);

    // The window's first size on a display of `dpi` dots per inch with
    // `usable` points free of panels. A display that already doubles the
    // pixels under each point (`pixelScale` above 1) or an unknown density
    // keeps the asked size; a denser one grows it by the density, and any
    // size is shrunk, keeping its shape, to fit the usable area.
    static glm::ivec2 FittedSize(glm::ivec2 points, float pixelScale, float dpi, glm::ivec2 usable);
};

} // namespace Engine
