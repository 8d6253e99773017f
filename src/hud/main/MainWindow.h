#pragma once

#include "framework/reactive/CountDown.h"
#include "framework/ui/BaseWindowWrapper.h"
#include "hud/main/MainBottomView.h"
#include "hud/main/MainFlyBtnView.h"
#include "hud/main/MainTipView.h"
#include "hud/main/MainLeftView.h"
#include "hud/main/MainRightView.h"
#include "hud/main/MainTopView.h"

#include <memory>

namespace Tallow {
class LGEventCollectForViewTrigger;
class LGCoinOptChange;
} // namespace Tallow

namespace Kiln {

// The window over the factory for the whole run: what the factory earns,
// the collect button, switching factories and the buff timers. Its texts
// are refreshed every kRefreshSecs, and at once after the player acts.
class MainWindow final : public Tallow::BaseWindowWrapper<MainWindow> {
public:
    static constexpr float kRefreshSecs = 0.5f;

    MainTopView mMainTopView;
    MainRightView mMainRightView;
    MainBottomView mMainBottomView;
    MainLeftView mMainLeftView;
    MainFlyBtnView mMainFlyBtnView;
    MainTipView mMainTipView;
    std::unique_ptr<Tallow::CountDown> mCountDown;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LogicUpdate() override;
    void Refresh() { FixedLogicUpdate(); }
    void FixedLogicUpdate();

private:
    void OnCoinOptChange(const Tallow::LGCoinOptChange& evt);
};

} // namespace Kiln
