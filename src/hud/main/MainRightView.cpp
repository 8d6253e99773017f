/*
 * Connects three buttons to the windows they open and finds the host object for the side offers.
 * Bind must run before InitMsg, which adds handlers only to buttons that were found, and ClearMsg
 * takes the same ones off again. The view keeps no state beyond these pointers.
 */
#include "hud/main/MainRightView.h"

#include "framework/ui/BaseWindow.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "platform/scene/GameObject.h"

namespace Kiln {

void MainRightView::Bind(Tallow::BaseWindow& w) {
    btnSpin = w.FindCtrl<Tallow::KyButton>("Root/Right/btnSpin");
    btnShop = w.FindCtrl<Tallow::KyButton>("Root/Right/btnShop");
    btnSettings = w.FindCtrl<Tallow::KyButton>("Root/Right/btnSettings");
    // Only located here; MainFlyBtnView looks up its own buttons beneath the same path.
    flyBtnRoot = w.gameObject()->Find("Root/Right/flyBtnRoot");
}

void MainRightView::InitMsg() {
    if (btnSpin) btnSpin->onClick().Add(this, &MainRightView::OnSpin);
    if (btnShop) btnShop->onClick().Add(this, &MainRightView::OnShop);
    if (btnSettings) btnSettings->onClick().Add(this, &MainRightView::OnSettings);
}

void MainRightView::ClearMsg() {
    if (btnSpin) btnSpin->onClick().Remove(this, &MainRightView::OnSpin);
    if (btnShop) btnShop->onClick().Remove(this, &MainRightView::OnShop);
    if (btnSettings) btnSettings->onClick().Remove(this, &MainRightView::OnSettings);
}

// By name: these windows come with their own features, and one that is not
// there yet is reported once by the window manager.
void MainRightView::OnSpin() { Tallow::WindowMgr::Instance()->OpenWindow("SpinWindow"); }
// Opens the same window as the shop button in the bottom bar, so a renamed window has to be
// changed in both views.
void MainRightView::OnShop() { Tallow::WindowMgr::Instance()->OpenWindow("ShopV2Window"); }
void MainRightView::OnSettings() { Tallow::WindowMgr::Instance()->OpenWindow("SettingsWindow"); }

} // namespace Kiln
