#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

class UpgradeInfo;

// One row of the research list: what the row does, its level and the price
// of the next one, bought with coins or diamonds, or taken free for an advert
// when the coins fall short.
class UpgradeItemView final : public Engine::Component {
public:
    Engine::Image* imgIcon = nullptr; // the badge behind the picture
    Engine::Image* imgPicture = nullptr;
    Engine::Text* txtName = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtLevel = nullptr;
    Engine::Image* imgProgress = nullptr;
    Engine::Text* txtProfit = nullptr;
    Engine::GameObject* goMax = nullptr;
    Tallow::KyButton* btnBuy = nullptr;
    Engine::Text* txtCost = nullptr;
    Engine::Image* imgCoin = nullptr;
    Engine::Image* imgDiamond = nullptr;
    Tallow::KyButton* btnFree = nullptr;
    Engine::Text* txtFree = nullptr;

    void SetData(UpgradeInfo* info);
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuy();
    void OnFree();

    UpgradeInfo* mInfo = nullptr;
    bool mWired = false;
};

} // namespace Kiln
