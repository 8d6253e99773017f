/*
 * Plain arithmetic with no SDL calls and no state: positions are scaled on each axis separately,
 * while fitting a window uses one shared factor to hold its shape.
 */
#include "backend/window/WindowMath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::vec2 WindowMath::ToDrawable(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0 || drawableSize.x <= 0 || drawableSize.y <= 0) return windowPoint;
    return {windowPoint.x * static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x),
            windowPoint.y * static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y)};
}

glm::vec2 WindowMath::FingerToDrawable(glm::vec2 fraction, glm::ivec2 drawableSize) {
    return {fraction.x * static_cast<float>(drawableSize.x), fraction.y * static_cast<float>(drawableSize.y)};
}

glm::ivec2 WindowMath::FittedSize(glm::ivec2 points, float pixelScale, float dpi, glm::ivec2 usable) {
    if (points.x <= 0 || points.y <= 0) return points;
    float scale = 1.0f;
    // A density a little above the base is a desktop's rounding, not a
    // denser screen.
    if (pixelScale <= 1.01f && std::isfinite(dpi) && dpi > kBaseDpi * 1.15f) scale = dpi / kBaseDpi;
    // The smallest factor wins: 540x960 at 144 dpi asks for 1.5, but 1040 usable points of height
    // allow about 1.083, giving 585x1040. An area with a zero side sets no limit.
    if (usable.x > 0 && usable.y > 0)
        scale = std::min({scale, static_cast<float>(usable.x) / static_cast<float>(points.x),
                          static_cast<float>(usable.y) / static_cast<float>(points.y)});
    // The floor of 1 keeps a very thin window from rounding to zero.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(points.x) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(points.y) * scale)))};
}

} // namespace Engine
