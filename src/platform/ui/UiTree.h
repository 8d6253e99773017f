#pragma once

#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Engine {

class GameObject;
class Graphic;
class UiDrawList;

// The topmost graphic under a point.
struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    // False when a canvas group above it is not interactable: the hit still
    // covers what lies below, but nothing in that subtree takes the input.
    bool interactable = true;
};

// Walks the enabled canvases the way they are drawn, for drawing and for
// hit-testing, so the two can never disagree about what lies on top.
class UiTree {
public:
    // Applies layout groups (innermost first) under every enabled canvas.
    static void PrepareLayouts();
    // Appends every canvas's drawing, outermost canvases by sort order.
    static void Draw(UiDrawList& list);
    // The last drawn raycast target containing the point (interface space):
    // the deepest child wins within a tree, later canvases over earlier ones.
    static std::optional<UiHit> Raycast(glm::vec2 point);
};

} // namespace Engine
