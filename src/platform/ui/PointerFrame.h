#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// The pointer as the backend saw it during one frame, in screen pixels with
// the origin at the top-left (y downwards). pressed and released are the
// edges of this frame; both may be set for a quick tap within one frame.
struct PointerFrame {
    glm::vec2 position{0.0f};
    bool pressed = false;
    bool held = false;
    bool released = false;
};

} // namespace Engine
