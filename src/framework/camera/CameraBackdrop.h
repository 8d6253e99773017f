#pragma once

#include "platform/scene/Component.h"

#include <glm/vec4.hpp>

namespace Tallow {

// The root of a painted backdrop: the sky's gradient, given to the scene
// camera the backdrop hangs under. The backdrop's distant shapes (hills,
// sun, clouds) are its children and travel with the camera, so they stay put
// on screen while the factory scrolls past in front of them.
class CameraBackdrop final : public Engine::Component {
public:
    glm::vec4 skyTop{1.0f, 0.8f, 0.4f, 1.0f};
    glm::vec4 skyBottom{1.0f, 0.8f, 0.4f, 1.0f};
};

} // namespace Tallow
