/*
 * Shows over a factory the one step that comes next: unlocking a floor, skipping its wait, or
 * upgrading the factory. SetData and the timer in Update both lead to RefreshUI, which hides the
 * three groups and then shows at most one, chosen by the floor that mFirstUnlockedFloor returns
 * and by that floor's state. The floor buttons look this floor up again at the click instead of
 * keeping it from the last refresh, since it may have changed in between.
 */
#include "world/panels/FactoryUnlockUI.h"

#include "data/DataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "world/factory/Factory.h"
#include "world/panels/PanelSpawn.h"

#include <cmath>

FactoryUnlockUI* FactoryUnlockUI::Attach(Factory* factory) {
    if (!factory || !factory->mFactoryUnlockUIRoot) return nullptr;
    FactoryUnlockUI* ui = SpawnPanelOnce<FactoryUnlockUI>(factory->mFactoryUnlockUIRoot->gameObject(), kTemplate);
    if (ui) ui->SetData(factory);
    return ui;
}

int FactoryUnlockUI::SkipCost(float secsLeft) {
    // Each whole minute left adds 5 to a base of 5: 59 seconds cost 5, 60 cost 10 and 150 cost 15.
    // A negative time counts as zero and costs 5.
    return 5 * static_cast<int>(std::floor(std::max(0.0f, secsLeft) / 60.0f)) + 5;
}

void FactoryUnlockUI::Awake() {
    // mListening pairs this with OnDestroy: the handlers are added once even if Awake runs again,
    // and are removed only if they were added.
    if (mListening) return;
    if (mBtnUnlockFloor) mBtnUnlockFloor->onClick().Add(this, &FactoryUnlockUI::OnUnlockFloor);
    if (mBtnUpgradeFactory) mBtnUpgradeFactory->onClick().Add(this, &FactoryUnlockUI::OnUpgradeFactory);
    if (mBtnSkipByAD) mBtnSkipByAD->onClick().Add(this, &FactoryUnlockUI::OnSkipByAD);
    if (mBtnSkipByDiamond) mBtnSkipByDiamond->onClick().Add(this, &FactoryUnlockUI::OnSkipByDiamond);
    mListening = true;
}

void FactoryUnlockUI::OnDestroy() {
    if (!mListening) return;
    if (mBtnUnlockFloor) mBtnUnlockFloor->onClick().Remove(this, &FactoryUnlockUI::OnUnlockFloor);
    if (mBtnUpgradeFactory) mBtnUpgradeFactory->onClick().Remove(this, &FactoryUnlockUI::OnUpgradeFactory);
    if (mBtnSkipByAD) mBtnSkipByAD->onClick().Remove(this, &FactoryUnlockUI::OnSkipByAD);
    if (mBtnSkipByDiamond) mBtnSkipByDiamond->onClick().Remove(this, &FactoryUnlockUI::OnSkipByDiamond);
    mListening = false;
}

void FactoryUnlockUI::SetData(Factory* factory) {
    mFactory = factory;
    mFactoryInfo = factory ? factory->mFacInfo : nullptr;
    RefreshUI();
}

void FactoryUnlockUI::Update() {
    mTimer += Engine::Time::deltaTime();
    // The countdown and the buttons' interactable state are polled here, so what the panel shows
    // can be about kRefreshSecs old.
    if (mTimer < kRefreshSecs) return;
    mTimer = 0.0f;
    RefreshUI();
}

void FactoryUnlockUI::RefreshUI() {
    if (!mFactoryInfo) return;
    Engine::GameObject* panel = gameObject();
    // With everything hidden first, each branch below switches on just its own group, and a
    // factory with nothing left to offer shows none.
    for (Engine::GameObject* g : {mUnlockFloorGO, mSkipGo, mUpgradeGO})
        if (g) g->SetActive(false);
    if (!mFactoryInfo->mIsUnlock()) {
        // A locked factory is offered by the new-world window instead.
        panel->SetActive(false);
        return;
    }
    Kiln::FloorInfo* next = mFactoryInfo->mFirstUnlockedFloor();
    if (!next) {
        RefreshUpgradeFactory();
        return;
    }
    // Floor numbers start one above the slot index: floor 3 goes to child 2 of mAllFloors.
    PlaceAtSlot(next->mFloorNum() - 1);
    if (next->mState == Kiln::FloorState::WaitCutDown) RefreshSkip(next);
    else RefreshUnlockFloor(next);
}

void FactoryUnlockUI::PlaceAtSlot(int slot) {
    if (!mFactory || !mFactory->mAllFloors) return;
    if (slot < 0 || slot >= mFactory->mAllFloors->childCount()) return;
    // The panel floats over the slot the next floor will take.
    transform()->position(mFactory->mAllFloors->GetChild(slot)->position() + glm::vec3(0.0f, 6.0f, 0.0f));
}

void FactoryUnlockUI::RefreshUnlockFloor(Kiln::FloorInfo* floor) {
    if (mUnlockFloorGO) mUnlockFloorGO->SetActive(true);
    const double cost = floor->mUnlockCost();
    if (cost <= 0.0) Tallow::Util::SetText(mTxtUnlockFloorCost, "FREE");
    else Tallow::Util::SetText(mTxtUnlockFloorCost, "{0}", FrameworkUtil::ShortStr(cost));
    // CanUnlock decides even when the cost reads FREE, so a free floor can still have a disabled
    // button. This is only the state at the last refresh; TryUnlock gives the final answer at the
    // click.
    if (mBtnUnlockFloor) mBtnUnlockFloor->interactable = floor->CanUnlock().mSuccess;
}

void FactoryUnlockUI::RefreshSkip(Kiln::FloorInfo* floor) {
    if (mSkipGo) mSkipGo->SetActive(true);
    Tallow::Util::SetText(mTxtTimeLeft, "{0}", Tallow::Util::GetTimeDesc(floor->mUnlockTimeLeftSecs(), true));
    Tallow::Util::SetText(mTxtDiamonCost, "{0}", floor->mSkipUnlockTimeDiamondCost());
}

void FactoryUnlockUI::RefreshUpgradeFactory() {
    // Having no next floor is not enough for an upgrade: the factory must also be completed and
    // below its top level, otherwise all three groups stay hidden.
    if (!mFactoryInfo->mIsCompleted() || mFactoryInfo->mIsMaxLevel()) return;
    // One slot beyond the last floor.
    PlaceAtSlot(9);
    if (mUpgradeGO) {
        mUpgradeGO->SetActive(true);
        transform()->position(transform()->position() + glm::vec3(mFactory ? mFactory->mFloorSpacing : 20.0f, 0.0f, 1.0f));
    }
    Tallow::Util::SetText(mTxtUpgradeFactoryCost, "{0}", FrameworkUtil::ShortStr(mFactoryInfo->mUpgradeCost()));
    if (mBtnUpgradeFactory) mBtnUpgradeFactory->interactable = mFactoryInfo->CanUpgradeFactory().mSuccess;
}

void FactoryUnlockUI::OnUnlockFloor() {
    Kiln::FloorInfo* next = mFactoryInfo ? mFactoryInfo->mFirstUnlockedFloor() : nullptr;
    // Tested at the click because the panel may lag behind the floor: one already in WaitCutDown
    // must not be bought again.
    if (!next || next->mState != Kiln::FloorState::Lock) return;
    if (next->TryUnlock()) Kiln::DataMgr::Instance()->PlaySound("Sound/unlock");
    RefreshUI();
}

void FactoryUnlockUI::OnUpgradeFactory() {
    if (mFactoryInfo && mFactoryInfo->TryUpgradeFactory()) Kiln::DataMgr::Instance()->PlaySound("Sound/upgrade");
    // Runs whether or not the upgrade went through, so a refused click also brings the cost and
    // the button up to date.
    RefreshUI();
}

void FactoryUnlockUI::OnSkipByDiamond() {
    Kiln::FloorInfo* next = mFactoryInfo ? mFactoryInfo->mFirstUnlockedFloor() : nullptr;
    if (!next) return;
    // The result is not needed, as RefreshUI redraws from whatever state the floor is in
    // afterwards.
    next->TrySkipUnlockTimeByDiamond();
    RefreshUI();
}

void FactoryUnlockUI::OnSkipByAD() {
    Kiln::FloorInfo* waiting = mFactoryInfo ? mFactoryInfo->mFirstUnlockedFloor() : nullptr;
    if (!waiting || waiting->mState != Kiln::FloorState::WaitCutDown) return;
    // The floor is taken now, not when the advert ends: its timer may run
    // out meanwhile, and the next floor (still locked) must not be handed a
    // start time that would open it unpaid at the next launch.
    Kiln::DataMgr::Instance()->ShowRewardAD(Kiln::CommonAdType::CommonAD_SkipWait, [waiting] {
        // The wait may have ended by itself during the advert, so the state from the click is
        // tested again. The callback captures the floor and not this panel, so the panel may be
        // destroyed meanwhile, but the floor has to outlive the advert.
        if (waiting->mState != Kiln::FloorState::WaitCutDown) {
            Engine::Log::Info("Skip reward dropped: floor {} no longer waits", waiting->mRefFloorID());
            return;
        }
        // Nothing is redrawn from here; the panel picks up the new state at its next timed
        // refresh.
        waiting->OnSuccessSkipUnlockTime();
    });
}
