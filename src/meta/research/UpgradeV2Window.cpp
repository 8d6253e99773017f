/*
 * Runs the research window: it keeps the chosen kind in mUpgradeType, builds the matching list of
 * rows and hands it to the adapter. Opening the window or changing tab rebuilds the list, while
 * coin, diamond and research messages only redraw the visible rows. The adapter may initialise
 * later than the window opens, so the list is filled from whichever of the two comes last.
 */
#include "meta/research/UpgradeV2Window.h"

#include "economy/factory/FactoryMgr.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGDiamondChange.h"
#include "framework/send/Send.h"
#include "framework/ui/KyButton.h"
#include "meta/research/UpgradeListAdapter.h"
#include "platform/Log.h"

namespace Kiln {

void UpgradeV2Window::InitCtrl() {
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    btnCommon = FindCtrl<Tallow::KyButton>("Root/BG/Tabs/btnCommon");
    btnEpic = FindCtrl<Tallow::KyButton>("Root/BG/Tabs/btnEpic");
    mUpgradeListAdapter = FindCtrl<UpgradeListAdapter>("Root/BG/List");
    // Covers an opening that came before the adapter's Awake, when FillList had to give up.
    if (mUpgradeListAdapter) mUpgradeListAdapter->onInitialized = [this] { FillList(); };
}

void UpgradeV2Window::InitMsg() {
    if (btnClose) btnClose->onClick().Add(this, &UpgradeV2Window::OnCloseClick);
    if (btnCommon) btnCommon->onClick().Add(this, &UpgradeV2Window::OnCommon);
    if (btnEpic) btnEpic->onClick().Add(this, &UpgradeV2Window::OnEpic);
    Tallow::EventManager::AddListener(this, &UpgradeV2Window::OnDiamondChange);
    Tallow::EventManager::AddListener(this, &UpgradeV2Window::OnCoinOptChange);
    Tallow::Send::RegisterMsg(Tallow::SendType::ResearchRefresh, this, &UpgradeV2Window::OnResearchRefresh);
}

// Mirrors InitMsg entry by entry; a listener added there needs its removal here.
void UpgradeV2Window::ClearMsg() {
    if (btnClose) btnClose->onClick().Remove(this, &UpgradeV2Window::OnCloseClick);
    if (btnCommon) btnCommon->onClick().Remove(this, &UpgradeV2Window::OnCommon);
    if (btnEpic) btnEpic->onClick().Remove(this, &UpgradeV2Window::OnEpic);
    Tallow::EventManager::RemoveListener(this, &UpgradeV2Window::OnDiamondChange);
    Tallow::EventManager::RemoveListener(this, &UpgradeV2Window::OnCoinOptChange);
    Tallow::Send::UnregisterMsg(Tallow::SendType::ResearchRefresh, this, &UpgradeV2Window::OnResearchRefresh);
}

void UpgradeV2Window::OnPreOpen() {
    RefreshTabs();
    FillList();
}

void UpgradeV2Window::SelectTab(UpgradeType type) {
    mUpgradeType = type;
    RefreshTabs();
    FillList();
}

void UpgradeV2Window::RefreshTabs() {
    // The chosen tab is the one that cannot be pressed, which both marks it and prevents a
    // needless refill.
    if (btnCommon) btnCommon->interactable = mUpgradeType != UpgradeType::Common;
    if (btnEpic) btnEpic->interactable = mUpgradeType != UpgradeType::Epic;
}

void UpgradeV2Window::FillList() {
    // An expected state before the adapter has initialised, hence an info line and not an error;
    // onInitialized calls back here.
    if (!mUpgradeListAdapter || !mUpgradeListAdapter->Data) {
        Engine::Log::Info("mUpgradeListAdapter.Data  is NULL");
        return;
    }
    std::vector<UpgradeListItemVM> items;
    // With the upgrades off, the empty vector still goes to the adapter, so rows of an earlier
    // fill disappear.
    if (UpgradeMgr::IsEnabled && UpgradeMgr::HasInstance()) {
        for (UpgradeInfo* info : UpgradeMgr::Instance()->GetTypeList(mUpgradeType, FactoryMgr::Instance()->CurFacID()))
            items.push_back(UpgradeListItemVM{info});
    }
    mUpgradeListAdapter->ResetItems(std::move(items));
}

void UpgradeV2Window::RefreshRows() {
    if (mUpgradeListAdapter) mUpgradeListAdapter->RefreshVisible();
}

} // namespace Kiln
