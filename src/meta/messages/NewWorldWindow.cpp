/*
 * Offers a locked factory at its price and keeps the button in step with the balance. OpenWindow
 * writes the price before the window opens; OnPreOpen and each coin change then ask FactoryMgr
 * whether the unlock is possible. A click leaves the purchase to FactoryMgr.
 */
#include "meta/messages/NewWorldWindow.h"

#include "economy/factory/FactoryMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/ui/Text.h"

namespace Kiln {

void NewWorldWindow::OpenWindow(double unlockCost) {
    NewWorldWindow* w = Instance();
    if (!w) return;
    w->mCost = unlockCost;
    Tallow::Util::SetText(w->mTextCost, "{0}", FrameworkUtil::ShortStr(unlockCost));
    // The static OpenWindow(double) hides the inherited one, so the base has to be named for this
    // call to compile.
    BaseWindowWrapper::OpenWindow();
}

void NewWorldWindow::InitCtrl() {
    mBtnEnter = FindCtrl<Tallow::KyButton>("Root/BG/mBtnEnter");
    mTextCost = FindCtrl<Engine::Text>("Root/BG/mBtnEnter/mTextCost");
}

void NewWorldWindow::InitMsg() {
    if (mBtnEnter) mBtnEnter->onClick().Add(this, &NewWorldWindow::OnEnter);
    Tallow::EventManager::AddListener(this, &NewWorldWindow::OnCoinOptChange);
}

void NewWorldWindow::ClearMsg() {
    if (mBtnEnter) mBtnEnter->onClick().Remove(this, &NewWorldWindow::OnEnter);
    Tallow::EventManager::RemoveListener(this, &NewWorldWindow::OnCoinOptChange);
}

void NewWorldWindow::OnPreOpen() { RefreshEnter(); }

void NewWorldWindow::RefreshEnter() {
    // The answer comes from the manager and not from mCost, so the price on show plays no part in
    // enabling the button.
    if (mBtnEnter) mBtnEnter->interactable = FactoryMgr::Instance()->mCanUnlock();
}

void NewWorldWindow::OnEnter() { FactoryMgr::Instance()->UnlockCurWorld(); }

void NewWorldWindow::OnCoinOptChange(const Tallow::LGCoinOptChange&) { RefreshEnter(); }

} // namespace Kiln
