/*
 * Ties the main window's six views together: InitCtrl binds each one to its controls and registers
 * it for the lifecycle calls, and FixedLogicUpdate brings their state up to date. That refresh
 * runs on opening and from the countdown ticked in LogicUpdate.
 */
#include "hud/main/MainWindow.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "hud/keys/DesktopKeys.h"

namespace Kiln {

void MainWindow::InitCtrl() {
    // The callback captures this, so the countdown must not outlive the window; holding it in a
    // member ties the two together.
    mCountDown = std::make_unique<Tallow::CountDown>(kRefreshSecs, [this] { FixedLogicUpdate(); }, "MainWindow");
    mMainTopView.Bind(*this);
    mMainRightView.Bind(*this);
    mMainBottomView.Bind(*this);
    mMainLeftView.Bind(*this);
    RegLifecyle(&mMainTopView);
    RegLifecyle(&mMainRightView);
    mMainFlyBtnView.Bind(*this);
    mMainTipView.Bind(*this);
    RegLifecyle(&mMainBottomView);
    RegLifecyle(&mMainLeftView);
    RegLifecyle(&mMainFlyBtnView);
    RegLifecyle(&mMainTipView);
}

void MainWindow::OnPreOpen() { FixedLogicUpdate(); }

void MainWindow::InitMsg() { Tallow::EventManager::AddListener(this, &MainWindow::OnCoinOptChange); }

void MainWindow::ClearMsg() { Tallow::EventManager::RemoveListener(this, &MainWindow::OnCoinOptChange); }

void MainWindow::LogicUpdate() {
    if (mCountDown) mCountDown->Tick();
    // Keys are handled on each call, outside the countdown, so a press does not wait for the next
    // refresh.
    DesktopKeys::Handle(mMainBottomView);
}

void MainWindow::FixedLogicUpdate() {
    mMainBottomView.RefreshGuide();
    mMainBottomView.RefreshCoin();
    mMainTopView.RefreshCameraHint();
    mMainLeftView.RefreshBoostBuff();
    mMainLeftView.RefreshAutoCollectBuff();
    mMainLeftView.RefreshProfitBuff();
    mMainBottomView.RefreshHint();
    mMainBottomView.RefreshWorldBtn();
    mMainFlyBtnView.RefreshFlyBtns();
}

// A balance change (an unlock paid, a factory bought) can change which
// switches show.
void MainWindow::OnCoinOptChange(const Tallow::LGCoinOptChange&) { mMainBottomView.RefreshWorldBtn(); }

} // namespace Kiln
