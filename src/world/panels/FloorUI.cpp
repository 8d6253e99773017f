/*
 * Fills a floor's panel from its FloorInfo and turns button presses into upgrades or a prestige
 * request. Attach finds or spawns the panel and calls SetData, which binds the floor and draws at
 * once. After that Update polls the FloorInfo on a timer, so changes made elsewhere show up
 * without an event. RefreshUI is the one drawing path, and it hands the buttons and badges to
 * their own methods. With no FloorInfo bound, drawing and presses do nothing, and the last shown
 * texts stay.
 */
#include "world/panels/FloorUI.h"

#include "data/DataMgr.h"
#include "economy/floor/FloorInfo.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "widgets/buff/StarProgress.h"
#include "widgets/prestige/PrestigePicture.h"
#include "widgets/reward/FreeBtn.h"
#include "world/view/WorldHooks.h"
#include "world/floor/Floor.h"
#include "world/panels/PanelSpawn.h"

// An existing panel is bound again too, so calling this twice refreshes the panel instead of
// adding a second one.
FloorUI* FloorUI::Attach(Floor* floor) {
    if (!floor || !floor->mFloorUIRoot) return nullptr;
    FloorUI* ui = SpawnPanelOnce<FloorUI>(floor->mFloorUIRoot->gameObject(), kTemplate);
    if (ui) ui->SetData(floor);
    return ui;
}

void FloorUI::Awake() {
    if (mListening) return;
    if (mBtnUpgrade) mBtnUpgrade->mCommonEvent.Add(this, &FloorUI::OnUpgrade);
    if (mBtnReset) mBtnReset->onClick().Add(this, &FloorUI::OnReset);
    mListening = true;
}

void FloorUI::OnDestroy() {
    if (!mListening) return;
    if (mBtnUpgrade) mBtnUpgrade->mCommonEvent.Remove(this, &FloorUI::OnUpgrade);
    if (mBtnReset) mBtnReset->onClick().Remove(this, &FloorUI::OnReset);
    mListening = false;
}

void FloorUI::SetData(Floor* floor) {
    mFloor = floor;
    mFloorInfo = floor ? floor->mFloorInfo : nullptr;
    RefreshUI();
}

void FloorUI::Update() {
    mTimer += Engine::Time::deltaTime();
    if (mTimer < kRefreshSecs) return;
    // The timer restarts from zero and drops the excess, so a 2 second frame causes one refresh,
    // not four.
    mTimer = 0.0f;
    RefreshUI();
}

void FloorUI::RefreshUI() {
    if (!mFloorInfo) return;
    Tallow::Util::SetText(mTxtLevel, "LV {0}", mFloorInfo->mLevel());
    Tallow::Util::SetText(mTxtSpeed, "{0}/S", FrameworkUtil::ShortStr(mFloorInfo->mIncomePerSec()));
    if (mStarProgress) mStarProgress->SetData(mFloorInfo->mLevelStep(), mFloorInfo->mLevelStepProgress());
    RefreshUpgradeBtn();
    RefreshBadges();
}

void FloorUI::RefreshBadges() {
    if (!mFloorInfo) return;
    if (mImgPrestige) {
        const int prestige = mFloorInfo->mPrestigeLv();
        mImgPrestige->gameObject()->SetActive(prestige > 0);
        Kiln::PrestigePicture::Apply(mImgPrestige, mPrestigeSprites, prestige);
    }
    if (mImgMax) mImgMax->gameObject()->SetActive(mFloorInfo->mIsMaxLevel());
}

void FloorUI::RefreshUpgradeBtn() {
    if (!mFloorInfo) return;
    const bool top = mFloorInfo->mIsMaxLevel();
    if (mBtnUpgrade) {
        mBtnUpgrade->gameObject()->SetActive(!top);
        // RefreshAD is asked only below the top level, since the button is hidden there.
        if (!top)
            mBtnUpgrade->RefreshAD(mFloorInfo->mCanUpgrade(), mFloorInfo->mUpgradeCost(),
                                   Kiln::CommonAdType::CommonAD_UpgradeAttr);
    }
    if (mBtnReset) {
        mBtnReset->gameObject()->SetActive(top);
        // At the highest prestige there is nothing left to reset for.
        mBtnReset->interactable = !mFloorInfo->mIsMaxPrestige();
    }
}

void FloorUI::OnUpgrade(bool isAD) {
    if (!mFloorInfo) return;
    // An advert press applies the upgrade directly, without TryUpgrade. A coin press must pass
    // TryUpgrade first, and a refusal leaves before the effect and sound.
    if (isAD) mFloorInfo->OnSuccessUpgrade();
    else if (!mFloorInfo->TryUpgrade()) return;
    if (mUpgradeEffect) {
        // Switching off first restarts the effect when it is still active from the previous
        // upgrade.
        mUpgradeEffect->SetActive(false);
        mUpgradeEffect->SetActive(true);
    }
    Kiln::DataMgr::Instance()->PlaySound("Sound/upgrade");
    RefreshUI();
}

void FloorUI::OnReset() {
    if (!mFloorInfo) return;
    const int prestige = mFloorInfo->mPrestigeLv();
    // The window gets the current prestige and the profit of the next: at prestige 2 it receives 2
    // and GetPrestigeProfit(3).
    if (WorldHooks::Bound().OpenResetFloorWindow)
        WorldHooks::Bound().OpenResetFloorWindow(mFloorInfo->mRefFactoryID(), mFloorInfo->mRefFloorID(), prestige,
                                                 Kiln::FloorInfo::GetPrestigeProfit(prestige + 1));
}
