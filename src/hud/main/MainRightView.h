#pragma once

#include "framework/ui/IUILifecyle.h"

namespace Engine {
class GameObject;
}

namespace Tallow {
class BaseWindow;
class KyButton;
} // namespace Tallow

namespace Kiln {

// The right column: the reward wheel, the shop and the settings, and the
// host the flying-reward side buttons are placed in.
class MainRightView final : public Tallow::IUILifecyle {
public:
    Tallow::KyButton* btnSpin = nullptr;
    Tallow::KyButton* btnShop = nullptr;
    Tallow::KyButton* btnSettings = nullptr;
    // The side buttons of the flying rewards live under this object.
    Engine::GameObject* flyBtnRoot = nullptr;

    void Bind(Tallow::BaseWindow& window);

    void OnPreOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override {}
    void DestroyUI() override {}

    void OnSpin();
    void OnShop();
    void OnSettings();
};

} // namespace Kiln
