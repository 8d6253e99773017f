#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// A side button with the time its offer has left; gone at exactly 0.
class LeftTimeBtn final : public Engine::Component {
public:
    Tallow::KyButton* btnMain = nullptr;
    Engine::Text* txtLeftTime = nullptr;

    void SetLeftTime(float secs);
};

} // namespace Kiln
