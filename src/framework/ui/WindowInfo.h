#pragma once

#include "framework/ui/OpenAnimType.h"
#include "framework/ui/WindowType.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Tallow {

// The per-window settings authored on every window template.
class WindowInfo final : public Engine::Component {
public:
    // While open, world input (camera drag and zoom) is blocked.
    bool mBlockCtrl = true;
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f; // seconds, real time
    glm::vec3 defaultPos{0.0f}; // local position when hidden
    glm::vec3 openPos{0.0f};    // local position when shown
    // 0: none; opening a window of group g closes the open windows of g.
    int group = 0;
};

} // namespace Tallow
