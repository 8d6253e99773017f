#pragma once

#include "framework/ui/IUILifecyle.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Tallow {
class BaseWindow;
class KyButton;
} // namespace Tallow

namespace Kiln {

// The bottom of the main window: the pile and income, the collect button,
// the factory switches and the feature buttons.
class MainBottomView final : public Tallow::IUILifecyle {
public:
    static constexpr double kFingerMinPile = 20.0;

    Tallow::KyButton* btnPre = nullptr;
    Tallow::KyButton* btnNext = nullptr;
    Engine::GameObject* NextRedPoint = nullptr;
    Tallow::KyButton* btnShop = nullptr;
    Tallow::KyButton* btnLabs = nullptr;
    Tallow::KyButton* btnAchievement = nullptr;
    Engine::GameObject* goAchievementHint = nullptr;
    Tallow::KyButton* btnMission = nullptr;
    Engine::GameObject* goMissionHint = nullptr;
    Tallow::KyButton* btnCollect = nullptr;
    Engine::Text* txtAmount = nullptr;
    Engine::Text* txtIncome = nullptr;
    Engine::GameObject* mCollectEffect = nullptr;
    Engine::GameObject* mGoFinger = nullptr;

    void Bind(Tallow::BaseWindow& window);
    void RefreshGuide();
    void RefreshCoin();
    void RefreshWorldBtn();
    // The dots on the achievement and mission buttons: something to claim.
    void RefreshHint();

    void OnPreOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override {}
    void DestroyUI() override {}

    void OnCollect();
    void OnPre();
    void OnNext();
    void OnShop();
    void OnLabs();
    void OnAchievement();
    void OnMission();
};

} // namespace Kiln
