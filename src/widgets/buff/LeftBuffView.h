#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kiln {

// The time a running buff has left; its owner shows and hides it.
class LeftBuffView final : public Engine::Component {
public:
    Engine::Text* txtLeftTime = nullptr;

    void RefreshView(float leftTime);
};

} // namespace Kiln
