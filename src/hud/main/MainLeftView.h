#pragma once

#include "framework/ui/IUILifecyle.h"

namespace Engine {
class GameObject;
}

namespace Tallow {
class BaseWindow;
}

namespace Kiln {

class LeftBuffView;

// The running buffs down the left side, each with its time left.
class MainLeftView final : public Tallow::IUILifecyle {
public:
    LeftBuffView* mBoost = nullptr;
    LeftBuffView* mAutoCollect = nullptr;
    LeftBuffView* mProfit = nullptr;
    // The row the tip buttons are placed in.
    Engine::GameObject* tipRoot = nullptr;

    void Bind(Tallow::BaseWindow& window);
    void RefreshBoostBuff();
    void RefreshAutoCollectBuff();
    void RefreshProfitBuff();

    void OnPreOpen() override {}
    void InitMsg() override {}
    void ClearMsg() override {}
    void OnPreClose() override {}
    void DestroyUI() override {}
};

} // namespace Kiln
