/*
 * Shows one floor's level, income and star progress, and lets the player upgrade it or, at the top
 * level, open the reset window. OpenWithData stores the floor that the refreshes and button
 * handlers then read. Control lookup must come before message hookup, since missing buttons are
 * skipped there. After that, coin, upgrade and prestige events drive the redraws, while the button
 * handlers act on the floor itself.
 */
#include "hud/floor/FloorWindow.h"

#include "data/DataMgr.h"
#include "economy/floor/FloorInfo.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventFloorUpgrade.h"
#include "framework/events/game/LGEventPrestigeUpgrade.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/messages/ResetFloorWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "widgets/buff/StarProgress.h"
#include "widgets/reward/FreeBtn.h"

namespace Kiln {

namespace {
constexpr int kFingerGuideLevel = 3;
} // namespace

void FloorWindow::OpenWithData(FloorInfo* floorInfo) {
    FloorWindow* w = Instance();
    if (!w || !floorInfo) return;
    // Stored before opening, so a refresh during the opening already reads the new floor.
    w->mFloorInfo = floorInfo;
    BaseWindowWrapper::OpenWindow();
}

void FloorWindow::InitCtrl() {
    mTxtLevel = FindCtrl<Engine::Text>("Root/BG/mTxtLevel");
    mTxtSpeed = FindCtrl<Engine::Text>("Root/BG/mTxtSpeed");
    mBtnUpgrade = FindCtrl<FreeBtn>("Root/BG/mBtnUpgrade");
    mBtnReset = FindCtrl<Tallow::KyButton>("Root/BG/mBtnReset");
    mStarProgress = FindCtrl<StarProgress>("Root/BG/mStarProgress");
    mUpgradeEffect = gameObject()->Find("Root/BG/mUpgradeEffect");
    mGoFinger = gameObject()->Find("Root/BG/mBtnUpgrade/mGoFinger");
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
}

void FloorWindow::InitMsg() {
    // A button that is still null gets no handler and is not hooked up later, so InitCtrl has to
    // run first.
    if (mBtnUpgrade) mBtnUpgrade->mCommonEvent.Add(this, &FloorWindow::OnUpgrade);
    if (mBtnReset) mBtnReset->onClick().Add(this, &FloorWindow::OnReset);
    if (btnClose) btnClose->onClick().Add(this, &FloorWindow::OnCloseClick);
    Tallow::EventManager::AddListener(this, &FloorWindow::OnCoinOptChange);
    Tallow::EventManager::AddListener(this, &FloorWindow::OnFloorUpgrade);
    Tallow::EventManager::AddListener(this, &FloorWindow::OnPrestigeUpgrade);
}

// Mirrors InitMsg: a subscription added there needs its removal here, or the event would keep a
// handler to this window.
void FloorWindow::ClearMsg() {
    if (mBtnUpgrade) mBtnUpgrade->mCommonEvent.Remove(this, &FloorWindow::OnUpgrade);
    if (mBtnReset) mBtnReset->onClick().Remove(this, &FloorWindow::OnReset);
    if (btnClose) btnClose->onClick().Remove(this, &FloorWindow::OnCloseClick);
    Tallow::EventManager::RemoveListener(this, &FloorWindow::OnCoinOptChange);
    Tallow::EventManager::RemoveListener(this, &FloorWindow::OnFloorUpgrade);
    Tallow::EventManager::RemoveListener(this, &FloorWindow::OnPrestigeUpgrade);
}

void FloorWindow::OnPreOpen() {
    RefreshUI();
    RefreshGuide();
}

void FloorWindow::RefreshUI() {
    if (!mFloorInfo) return;
    // The texts need no null check because SetText skips a null one.
    Tallow::Util::SetText(mTxtLevel, "LV {0}", mFloorInfo->mLevel());
    Tallow::Util::SetText(mTxtSpeed, "{0}/S", FrameworkUtil::ShortStr(mFloorInfo->mIncomePerSec()));
    if (mStarProgress) mStarProgress->SetData(mFloorInfo->mLevelStep(), mFloorInfo->mLevelStepProgress());
    // The upgrade and reset buttons exclude each other: below the maximum level only upgrade
    // shows, at the maximum only reset, which is greyed out once prestige is at its maximum too.
    const bool top = mFloorInfo->mIsMaxLevel();
    if (mBtnUpgrade) mBtnUpgrade->gameObject()->SetActive(!top);
    if (mBtnReset) {
        mBtnReset->gameObject()->SetActive(top);
        mBtnReset->interactable = !mFloorInfo->mIsMaxPrestige();
    }
    if (!top) RefreshUpgradeBtn();
}

void FloorWindow::RefreshUpgradeBtn() {
    // The level is checked again because coin events call this directly, also while the upgrade
    // button is hidden.
    if (!mFloorInfo || !mBtnUpgrade || mFloorInfo->mIsMaxLevel()) return;
    mBtnUpgrade->RefreshAD(mFloorInfo->mCanUpgrade(), mFloorInfo->mUpgradeCost(), CommonAdType::CommonAD_UpgradeAttr);
}

void FloorWindow::RefreshGuide() {
    if (mGoFinger) mGoFinger->SetActive(DataMgr::Instance()->mGuideLevel() == kFingerGuideLevel);
}

// A failed coin purchase returns before the effect and the sound. The level and speed texts are
// not redrawn here; that happens in OnFloorUpgrade.
void FloorWindow::OnUpgrade(bool isAD) {
    if (!mFloorInfo) return;
    // True: an advert paid for the level, so it comes without coins.
    if (isAD) mFloorInfo->OnSuccessUpgrade();
    else if (!mFloorInfo->TryUpgrade()) return;
    // The guide level is read again after the upgrade, so the finger disappears if it has moved
    // on.
    RefreshGuide();
    if (mUpgradeEffect) {
        // Restarted so a burst plays on every level.
        mUpgradeEffect->SetActive(false);
        mUpgradeEffect->SetActive(true);
    }
    DataMgr::Instance()->PlaySound("Sound/upgrade");
}

void FloorWindow::OnReset() {
    // Repeats the condition that disables the button, so the profit for prestige + 1 is not
    // requested at the maximum. At prestige 2 the window receives 2 and the profit of 3.
    if (!mFloorInfo || mFloorInfo->mIsMaxPrestige()) return;
    const int prestige = mFloorInfo->mPrestigeLv();
    ResetFloorWindow::Show(mFloorInfo->mRefFactoryID(), mFloorInfo->mRefFloorID(), prestige,
                           FloorInfo::GetPrestigeProfit(prestige + 1));
}

void FloorWindow::OnCloseClick() { CloseWindow(); }

// Coins affect only whether the upgrade can be paid for, so the rest of the window is left alone.
void FloorWindow::OnCoinOptChange(const Tallow::LGCoinOptChange&) { RefreshUpgradeBtn(); }
void FloorWindow::OnFloorUpgrade(const Tallow::LGEventFloorUpgrade&) { RefreshUI(); }
void FloorWindow::OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade&) { RefreshUI(); }

} // namespace Kiln
