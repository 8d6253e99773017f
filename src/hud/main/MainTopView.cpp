/*
 * Offers a shortcut to the next unlockable floor: the button shows while that floor can be
 * unlocked and the camera has strayed from it. Bind must come first, since it finds the button and
 * stores the camera's start. RefreshCameraHint then keeps mTargetX current for OnUnlockFloor to
 * use.
 */
#include "hud/main/MainTopView.h"

#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/camera/CameraMgr.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/KyButton.h"
#include "platform/scene/GameObject.h"

namespace Kiln {

void MainTopView::Bind(Tallow::BaseWindow& w) {
    mBtnUnlockFloor = w.FindCtrl<Tallow::KyButton>("Root/Top/mBtnUnlockFloor");
    // Fixed when the window is built: every later target is counted from
    // the camera's start, whatever the factory view's own spacing.
    if (Tallow::CameraMgr::HasInstance()) mInitX = Tallow::CameraMgr::Instance()->GetPos().x;
}

void MainTopView::InitMsg() {
    if (mBtnUnlockFloor) mBtnUnlockFloor->onClick().Add(this, &MainTopView::OnUnlockFloor);
}

void MainTopView::ClearMsg() {
    if (mBtnUnlockFloor) mBtnUnlockFloor->onClick().Remove(this, &MainTopView::OnUnlockFloor);
}

void MainTopView::RefreshCameraHint() {
    if (!mBtnUnlockFloor) return;
    FactoryInfo* f = FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance()->CurFactoryInfo() : nullptr;
    FloorInfo* next = f ? f->mFirstUnlockedFloor() : nullptr;
    bool show = false;
    if (next && next->CanUnlock().mSuccess && Tallow::CameraMgr::HasInstance()) {
        // With mInitX at -40 and three floors unlocked, the target is -40 + 3 * 20 = 20.
        mTargetX = mInitX + static_cast<float>(f->mUnlockedFloorNum()) * kFloorStepX;
        show = Tallow::CameraMgr::Instance()->IsDeviateTarget(mTargetX, kDeviateX);
    }
    mBtnUnlockFloor->gameObject()->SetActive(show);
}

void MainTopView::OnUnlockFloor() {
    // Uses the target of the last successful refresh, then checks the hint again at once.
    if (Tallow::CameraMgr::HasInstance()) Tallow::CameraMgr::Instance()->ChangePosX(mTargetX);
    RefreshCameraHint();
}

} // namespace Kiln
