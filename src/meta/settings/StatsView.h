#pragma once

#include "framework/ui/IUILifecyle.h"

namespace Engine {
class Text;
}

namespace Tallow {
class BaseWindow;
}

namespace Kiln {

// The statistics page of the settings window: the lifetime figures of
// StatsMgr, money in the player's notation and play time as a duration.
class StatsView final : public Tallow::IUILifecyle {
public:
    Engine::Text* txtTotalEarn = nullptr;
    Engine::Text* txtTotalSpend = nullptr;
    Engine::Text* txtPlayTime = nullptr;
    Engine::Text* txtFloorsUnlocked = nullptr;
    Engine::Text* txtPrestiges = nullptr;
    Engine::Text* txtFactoryLevelUps = nullptr;
    Engine::Text* txtAdsWatched = nullptr;

    void Bind(Tallow::BaseWindow& window);
    void Refresh();

    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {}
    void ClearMsg() override {}
    void OnPreClose() override {}
    void DestroyUI() override {}
};

} // namespace Kiln
