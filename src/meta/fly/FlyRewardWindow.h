#pragma once

#include "data/FlyRewardType.h"
#include "framework/ui/BaseWindowWrapper.h"

#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The offer of a flying reward (or of the main window's coin and profit
// buttons): one bonus for a rewarded advert. Closing it without watching
// leaves the offer as a side button of the main window for a while.
class FlyRewardWindow final : public Tallow::BaseWindowWrapper<FlyRewardWindow> {
public:
    static constexpr int kCoinFlyCount = 20;

    Engine::Transform* bg = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    Engine::Text* txtTitle = nullptr;
    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtDesc = nullptr;
    Engine::Text* txtReward = nullptr;
    Tallow::KyButton* btnSumit = nullptr;
    // Picture paths per kind, set by the template.
    std::string Sprite_FLY_Coin;
    std::string Sprite_FLY_AutoCollect;
    std::string Sprite_FLY_Boost;
    std::string Sprite_FLY_AddRunner;
    std::string Sprite_FLY_profit;

    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0.0; // coins of a free-cash offer, drawn at every opening

    // Fills the offer for a kind and opens it. A kind the manager may not
    // offer (a hero without a hero provider) opens nothing: it could show
    // only a level-0 hero and pay nothing.
    static bool Show(FlyRewardType type);
    void OpenWindow(FlyRewardType type);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnAdClick();
    void OnCloseClick();

private:
    void Fill(FlyRewardType type);
    Engine::GameObject* mModels = nullptr; // one model per kind, by its name
};

} // namespace Kiln
