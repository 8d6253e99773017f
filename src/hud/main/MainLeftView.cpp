/*
 * Shows or hides each buff view from the state held by the buff manager. The view listens to no
 * messages itself, so its owner has to call the matching Refresh method when a buff changes, after
 * Bind has found the controls.
 */
#include "hud/main/MainLeftView.h"

#include "economy/buff/BufferMgr.h"
#include "framework/ui/BaseWindow.h"
#include "platform/scene/GameObject.h"
#include "widgets/buff/LeftBuffView.h"

namespace Kiln {

namespace {

void Show(LeftBuffView* view, bool on, float left) {
    if (!view) return;
    view->gameObject()->SetActive(on);
    // The time is passed on only for a running buff, once its object is active.
    if (on) view->RefreshView(left);
}

} // namespace

void MainLeftView::Bind(Tallow::BaseWindow& w) {
    mBoost = w.FindCtrl<LeftBuffView>("Root/Left/mBoost");
    mAutoCollect = w.FindCtrl<LeftBuffView>("Root/Left/mAutoCollect");
    mProfit = w.FindCtrl<LeftBuffView>("Root/Left/mProfit");
    tipRoot = w.gameObject()->Find("Root/Tips/tipRoot");
}

void MainLeftView::RefreshBoostBuff() {
    BufferMgr* b = BufferMgr::Instance();
    Show(mBoost, b->BoostOpen, b->GetBoostTime());
}

void MainLeftView::RefreshAutoCollectBuff() {
    BufferMgr* b = BufferMgr::Instance();
    Show(mAutoCollect, b->AutoCollectOpen, b->GetAutoCollectTime());
}

void MainLeftView::RefreshProfitBuff() {
    BufferMgr* b = BufferMgr::Instance();
    // Profit is judged by its multiplier, not a flag: 2.0 shows the view, 1.0 hides it.
    Show(mProfit, b->QueryProfitMulti() > 1.0f, b->QueryProfitMultiTime());
}

} // namespace Kiln
