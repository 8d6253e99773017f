#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace Engine {

// An axis-aligned rectangle. In the interface's own space the origin is the
// bottom-left corner of the screen and y grows upwards (the camera's screen
// convention); the draw list converts to top-left once, for the backend.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + w, y + h}; }
    glm::vec2 size() const { return {w, h}; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Edges inclusive on the low side, exclusive on the high side, so two
    // touching buttons never both claim a pointer on their shared edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    UiRect Intersect(const UiRect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// Where an element's own units land on the screen: screen = origin + scale *
// local, with the local origin at the element's pivot.
struct UiSpace {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 ToScreen(glm::vec2 local) const { return origin + scale * local; }
    glm::vec2 ToLocal(glm::vec2 screen) const { return (screen - origin) / scale; }
};

// An element's rectangle in its own units (relative to its pivot) and where
// those units land on the screen.
struct UiFrame {
    UiRect local;
    UiSpace space;

    UiRect ScreenRect() const {
        const glm::vec2 a = space.ToScreen(local.min()), b = space.ToScreen(local.max());
        return UiRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
};

} // namespace Engine
