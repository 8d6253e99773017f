#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
class LGCoinOptChange;
class LGEventFloorUpgrade;
class LGEventPrestigeUpgrade;
} // namespace Tallow

namespace Kiln {

class FloorInfo;
class FreeBtn;
class StarProgress;

// One floor in a window: level, income, stars, the level-up button (free
// for an advert when coins are short) and, at the top level, the prestige
// button. The same content and actions as the panel beside the floor.
class FloorWindow final : public Tallow::BaseWindowWrapper<FloorWindow> {
public:
    Engine::Text* mTxtLevel = nullptr;
    Engine::Text* mTxtSpeed = nullptr;
    FreeBtn* mBtnUpgrade = nullptr;
    Tallow::KyButton* mBtnReset = nullptr;
    StarProgress* mStarProgress = nullptr;
    Engine::GameObject* mUpgradeEffect = nullptr;
    Engine::GameObject* mGoFinger = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    FloorInfo* mFloorInfo = nullptr;

    static void OpenWithData(FloorInfo* floorInfo);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;

    void RefreshUI();
    void RefreshUpgradeBtn();
    void RefreshGuide();
    void OnUpgrade(bool isAD);
    void OnReset();
    void OnCloseClick();

private:
    void OnCoinOptChange(const Tallow::LGCoinOptChange& evt);
    void OnFloorUpgrade(const Tallow::LGEventFloorUpgrade& evt);
    void OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade& evt);
};

} // namespace Kiln
