#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Kiln {

// A floor's level steps as stars, and the progress to the next step as a
// bar. Each child of mStars is a slot whose first child is the lit star.
class StarProgress final : public Engine::Component {
public:
    Engine::Transform* mStars = nullptr;
    Engine::Image* mImgStepProgress = nullptr;

    void SetData(int step, float stepProgress);
};

} // namespace Kiln
