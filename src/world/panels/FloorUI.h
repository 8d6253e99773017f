#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {
class FloorInfo;
class FreeBtn;
class StarProgress;
} // namespace Kiln

class Floor;

// The panel that hangs beside a floor: its level, income and level stars,
// the level-up button (for an advert when coins are short) and, at the top
// level, the prestige button; badges for the floor's prestige level and for
// the top level.
class FloorUI final : public Engine::Component {
public:
    static constexpr const char* kTemplate = "Kiln/UI/FloorUI";
    static constexpr float kRefreshSecs = 0.5f;

    Engine::Text* mTxtLevel = nullptr;
    Engine::Text* mTxtSpeed = nullptr;
    Kiln::FreeBtn* mBtnUpgrade = nullptr;
    Tallow::KyButton* mBtnReset = nullptr;
    Kiln::StarProgress* mStarProgress = nullptr;
    Engine::GameObject* mUpgradeEffect = nullptr;
    // The prestige level's picture, hidden before the first prestige;
    // pictures by level (a level without one keeps the shown picture).
    Engine::Image* mImgPrestige = nullptr;
    std::vector<std::string> mPrestigeSprites;
    // Shown at the top level.
    Engine::Image* mImgMax = nullptr;
    Floor* mFloor = nullptr;
    Kiln::FloorInfo* mFloorInfo = nullptr;

    // Builds the panel under the floor's anchor (once) and binds it.
    static FloorUI* Attach(Floor* floor);

    void SetData(Floor* floor);
    void RefreshUI();
    void RefreshUpgradeBtn();
    void RefreshBadges();
    void OnUpgrade(bool isAD);
    void OnReset();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float mTimer = 0.0f;
    bool mListening = false;
};
