#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {
class FactoryInfo;
class FloorInfo;
} // namespace Kiln

class Factory;

// The factory's offer beside its floors: unlock the next floor ("FREE" when
// it costs nothing), skip its unlock timer for diamonds or an advert, and
// once all floors are open, level the factory up. Hidden while the factory
// itself is locked.
class FactoryUnlockUI final : public Engine::Component {
public:
    static constexpr const char* kTemplate = "Kiln/UI/FactoryUnlockUI";
    static constexpr float kRefreshSecs = 0.5f;

    Engine::GameObject* mUnlockFloorGO = nullptr;
    Engine::Text* mTxtUnlockFloorCost = nullptr;
    Tallow::KyButton* mBtnUnlockFloor = nullptr;
    Engine::GameObject* mUpgradeGO = nullptr;
    Engine::Text* mTxtUpgradeFactoryCost = nullptr;
    Tallow::KyButton* mBtnUpgradeFactory = nullptr;
    Engine::GameObject* mSkipGo = nullptr;
    Engine::Text* mTxtTimeLeft = nullptr;
    Tallow::KyButton* mBtnSkipByAD = nullptr;
    Tallow::KyButton* mBtnSkipByDiamond = nullptr;
    Engine::Text* mTxtDiamonCost = nullptr;
    Factory* mFactory = nullptr;
    Kiln::FactoryInfo* mFactoryInfo = nullptr;

    static FactoryUnlockUI* Attach(Factory* factory);
    // Diamonds to skip a timer: 5 per whole minute left, plus 5.
    static int SkipCost(float secsLeft);

    void SetData(Factory* factory);
    void RefreshUI();
    void OnUnlockFloor();
    void OnUpgradeFactory();
    void OnSkipByAD();
    void OnSkipByDiamond();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RefreshUnlockFloor(Kiln::FloorInfo* floor);
    void RefreshSkip(Kiln::FloorInfo* floor);
    void RefreshUpgradeFactory();
    void PlaceAtSlot(int slot);

    float mTimer = 0.0f;
    bool mListening = false;
};
