#pragma once

#include "data/FlyRewardType.h"
#include "framework/ui/IUILifecyle.h"

#include <any>
#include <vector>

namespace Tallow {
class BaseWindow;
class KyButton;
} // namespace Tallow

namespace Kiln {

class LeftTimeBtn;
class ProfitBtn;

// The side buttons in the main window's flyBtnRoot: the offers a declined
// flying reward leaves behind, each with its time left, and the standing
// profit offer.
class MainFlyBtnView final : public Tallow::IUILifecyle {
public:
    LeftTimeBtn* btnBoost = nullptr;
    LeftTimeBtn* btnCoins = nullptr;
    LeftTimeBtn* btnProfit = nullptr;
    LeftTimeBtn* btnAutoCollect = nullptr;
    ProfitBtn* mProfitBtn = nullptr;

    void Bind(Tallow::BaseWindow& window);
    void RefreshFlyBtns();

    void OnPreOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override {}
    void DestroyUI() override {}

    void OnBoost();
    void OnCoins();
    void OnProfit();
    void OnAutoCollect();

private:
    void OnShowFlyBtn(const std::vector<std::any>& args);
    void OnSpeedBoostOpen(const std::vector<std::any>& args);
    void OnBuffChange(const std::vector<std::any>& args);
    void OnAutoCollectOpen(const std::vector<std::any>& args);
    void OnBuff(LeftTimeBtn* btn, const std::vector<std::any>& args);
};

} // namespace Kiln
