/*
 * Keeps the factory on show in step with the current FactoryInfo. Init subscribes to the status,
 * message and event sources, and OnDestroy takes the same subscriptions back. A Ready status
 * builds the first view through InitFactory and CreateView; later changes either bind the same
 * view again or go through ReplaceView. Events that carry a factory ID pass Matches before they
 * reach mCurFacView, while the coin option and collect events go to whichever view is on show. The
 * hold flag lives here so that it outlasts a single view.
 */
#include "world/view/GameViewMgr.h"

#include "data/DataMgr.h"
#include "data/GameStatusData.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventAddProduct.h"
#include "framework/events/game/LGEventCollectForViewTrigger.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "framework/events/game/LGEventFactoryUpLevel.h"
#include "framework/events/game/LGEventFloorStateChange.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventFloorUpgrade.h"
#include "framework/events/game/LGEventPrestigeUpgrade.h"
#include "framework/pool/ObjectPool.h"
#include "framework/send/Send.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "refdata/tables/RefFactory.h"
#include "world/factory/Factory.h"

using Tallow::EventManager;

// The guard keeps a second call from subscribing each handler twice. A listener added here needs
// its counterpart in OnDestroy, or it would outlive this object.
void GameViewMgr::Init() {
    if (mInited) return;
    mInited = true;
    Kiln::DataMgr::Instance()->ActGameStatusChange.Add(this, &GameViewMgr::OnGameStatusChange);
    Tallow::Send::RegisterMsg(Tallow::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
    EventManager::AddListener(this, &GameViewMgr::OnFactoryUpLevel);
    EventManager::AddListener(this, &GameViewMgr::OnEarnCoin);
    EventManager::AddListener(this, &GameViewMgr::OnFloorStateChange);
    EventManager::AddListener(this, &GameViewMgr::OnFloorUnlock);
    EventManager::AddListener(this, &GameViewMgr::OnFloorUpgrade);
    EventManager::AddListener(this, &GameViewMgr::OnPrestigeUpgrade);
    EventManager::AddListener(this, &GameViewMgr::OnAddProduct);
    EventManager::AddListener(this, &GameViewMgr::OnCoinOptChange);
    EventManager::AddListener(this, &GameViewMgr::OnCollect);
}

void GameViewMgr::OnDestroy() {
    if (!mInited) return;
    mInited = false;
    // At teardown the data manager may already be gone, so it is asked for only while it exists.
    if (Kiln::DataMgr::HasInstance()) Kiln::DataMgr::Instance()->ActGameStatusChange.Remove(this, &GameViewMgr::OnGameStatusChange);
    Tallow::Send::UnregisterMsg(Tallow::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
    EventManager::RemoveListener(this, &GameViewMgr::OnFactoryUpLevel);
    EventManager::RemoveListener(this, &GameViewMgr::OnEarnCoin);
    EventManager::RemoveListener(this, &GameViewMgr::OnFloorStateChange);
    EventManager::RemoveListener(this, &GameViewMgr::OnFloorUnlock);
    EventManager::RemoveListener(this, &GameViewMgr::OnFloorUpgrade);
    EventManager::RemoveListener(this, &GameViewMgr::OnPrestigeUpgrade);
    EventManager::RemoveListener(this, &GameViewMgr::OnAddProduct);
    EventManager::RemoveListener(this, &GameViewMgr::OnCoinOptChange);
    EventManager::RemoveListener(this, &GameViewMgr::OnCollect);
}

void GameViewMgr::LogicUpdate() {
    if (mCurFacView) mCurFacView->LogicUpdate();
}

// The flag is stored even when there is no view, and CreateView lays it on the next one.
void GameViewMgr::Hold(bool held) {
    if (mHeld == held) return;
    mHeld = held;
    if (mCurFacView) mCurFacView->Hold(held);
}

// Expects mCurFacView to be null, as its callers here ensure: a view still set would be
// overwritten without being cleared. If there is no current factory or the view cannot be built,
// the pointer stays as it was.
void GameViewMgr::InitFactory() {
    if (!Kiln::FactoryDataMgr::HasInstance()) return;
    if (Kiln::FactoryInfo* info = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo())
        if (Factory* view = CreateView(info)) mCurFacView = view;
}

// Returns the bound view but does not store it; that is the caller's part. The info must be
// non-null and have its mRefFactory, whose TemplateName picks the template.
Factory* GameViewMgr::CreateView(Kiln::FactoryInfo* factoryInfo) {
    const std::string path = Kiln::DataMgr::Instance()->ProjectResPath("Factory/" + factoryInfo->mRefFactory->TemplateName);
    Engine::GameObject* go = Tallow::ObjectPool::Instance()->GetGO(path, transform(), true);
    if (!go) return nullptr;
    Factory* view = go->GetComponent<Factory>();
    if (!view) {
        Engine::Log::Error("GameViewMgr: the template {0} has no Factory", path);
        // The object was already taken from the pool and placed under this transform, so it has to
        // go back before giving up.
        Tallow::ObjectPool::Instance()->Recycle(go, true);
        return nullptr;
    }
    // Hold acts only on a change, so a view created during a hold would miss it without this line.
    go->SetHeld(mHeld);
    view->SetData(factoryInfo);
    return view;
}

void GameViewMgr::ReplaceView() {
    if (mCurFacView) {
        // Back to the pool free: its next use decides for itself.
        mCurFacView->Hold(false);
        mCurFacView->ClearData();
    }
    // Cleared before InitFactory, which may fail; then no stale view is left to receive events,
    // and a later Ready status can build a new one.
    mCurFacView = nullptr;
    InitFactory();
}

void GameViewMgr::OnGameStatusChange(Kiln::GameStatusData data) {
    // Ready may come again while a view exists; the null check keeps that from building a second.
    if (data.NewSubStatus == Kiln::GameSubStatus::Ready && !mCurFacView) InitFactory();
}

void GameViewMgr::OnFactoryChange(const std::vector<std::any>& /*_objs*/) {
    if (!mCurFacView || !Kiln::FactoryDataMgr::HasInstance()) return;
    Kiln::FactoryInfo* cur = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    // Compares the FactoryInfo objects, not their IDs. The same object is bound again in place; a
    // different one, or none, goes through ReplaceView, which with none leaves no view.
    if (cur && cur == mCurFacView->mFacInfo) mCurFacView->SetData(cur);
    else ReplaceView();
}

// A true result also proves that mCurFacView is set, so handlers use it without another check.
// With factory 2 on show, an event for factory 3 is dropped.
bool GameViewMgr::Matches(int factoryID) const {
    return mCurFacView && mCurFacView->mFacInfo && mCurFacView->mFacInfo->mRefFactoryID() == factoryID;
}

void GameViewMgr::OnFactoryUpLevel(const Tallow::LGEventFactoryUpLevel& e) {
    // A level-up rebuilds the whole view, so the template name is read again.
    if (Matches(e.mFactoryID)) ReplaceView();
}

void GameViewMgr::OnEarnCoin(const Tallow::LGEventEarnCoin& e) {
    if (Matches(e.mFactoryID)) mCurFacView->ShowEarn(e.mTargetID, e.mCoin, e.mPos);
}

void GameViewMgr::OnFloorStateChange(const Tallow::LGEventFloorStateChange& e) {
    Engine::Log::Info("floorStateChange {0}", e.mFactoryID);
    // The unlock panel refreshes here once it exists.
}

void GameViewMgr::OnFloorUnlock(const Tallow::LGEventFloorUnlock& e) {
    if (Matches(e.mFactoryID)) mCurFacView->OnReloadFloor(e.mFloorID);
}

void GameViewMgr::OnFloorUpgrade(const Tallow::LGEventFloorUpgrade& e) {
    if (Matches(e.mFactoryID)) mCurFacView->OnUpgradeFloor(e.mFloorID);
}

void GameViewMgr::OnPrestigeUpgrade(const Tallow::LGEventPrestigeUpgrade& e) {
    Engine::Log::Info("LGEventPrestigeUpgrade fac:{0},floorID:{1}", e.mFactoryID, e.mFloorID);
    // A prestige reloads the floor just as an unlock does, while an ordinary upgrade goes to
    // OnUpgradeFloor.
    if (Matches(e.mFactoryID)) mCurFacView->OnReloadFloor(e.mFloorID);
}

void GameViewMgr::OnAddProduct(const Tallow::LGEventAddProduct& e) {
    if (Matches(e.mFactoryID)) mCurFacView->AddProduct(e.mFloorID, e.mProductID);
}

void GameViewMgr::OnCoinOptChange(const Tallow::LGCoinOptChange& /*e*/) {
    if (mCurFacView) mCurFacView->OnCoinOptChange();
}

void GameViewMgr::OnCollect(const Tallow::LGEventCollectForViewTrigger& /*e*/) {
    if (mCurFacView) mCurFacView->OnCollect();
}
