#pragma once

#include "framework/ui/IUILifecyle.h"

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
