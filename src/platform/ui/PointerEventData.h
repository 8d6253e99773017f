#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;

// One pointer event as handlers see it. Positions are in the interface's
// space (pixels, origin bottom-left, y up).
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    // Consecutive clicks on the same control, each within the double-click
    // time of the one before (1 for a single click).
    int clickCount = 0;
    float clickTime = 0.0f; // real seconds
    GameObject* pointerPress = nullptr; // the object that took the press
    GameObject* pointerEnter = nullptr; // the topmost object hit
    bool dragging = false;
};

} // namespace Engine
