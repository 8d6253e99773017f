#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kiln {

// A buff's time left as text and as a draining bar.
class TopBuffView final : public Engine::Component {
public:
    Engine::Image* imgProgress = nullptr;
    Engine::Text* txtLeftTime = nullptr;

    void RefreshView(float leftTime, float maxTime);
};

} // namespace Kiln
