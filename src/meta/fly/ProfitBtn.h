#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The standing offer of doubled profit: shown while no profit buff runs,
// a press opens the profit offer.
class ProfitBtn final : public Engine::Component {
public:
    Tallow::KyButton* btnMain = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtLeftTime = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void RefreshView();
    // The time of a running buff is shown by the buff timers instead.
    void SetLeftTime(float) {}

    void OnClick();

private:
    bool mBound = false;
};

} // namespace Kiln
