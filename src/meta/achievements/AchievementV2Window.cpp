/*
 * Lists the current factory's achievements and keeps the visible rows up to date while the window
 * is open. InitCtrl binds the list and fills it once, and OnPreOpen fills it again so that the
 * rows follow the factory now current. Between fills, two achievement events only refresh rows
 * already on screen and leave the item models as they are. InitMsg and ClearMsg must stay mirror
 * images, so that each listener added is removed again.
 */
#include "meta/achievements/AchievementV2Window.h"

#include "economy/factory/FactoryMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGAchievementCanComplete.h"
#include "framework/events/game/LGAchievementCompleted.h"
#include "framework/ui/KyButton.h"
#include "meta/achievements/AchievementMgr.h"
#include "platform/Log.h"
#include "platform/ui/RecycleList.h"

namespace Kiln {

void AchievementV2Window::InitCtrl() {
    mList = FindCtrl<Engine::RecycleList>("Root/BG/List");
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    mAchievementListAdapter.Init(mList);
    FillData();
}

void AchievementV2Window::OnPreOpen() { FillData(); }

void AchievementV2Window::FillData() {
    if (!mAchievementListAdapter.Data()) {
        Engine::Log::Info("mAchievementListAdapter.Data  is NULL");
        return;
    }
    // The models borrow raw pointers whose owner is the manager's list, so they must not outlive
    // it. With achievements off, the empty vector is still set and clears earlier rows.
    std::vector<AchievementListItemVM> items;
    if (AchievementMgr::IsEnabled && AchievementMgr::HasInstance())
        for (const auto& data : AchievementMgr::Instance()->GetDataList(FactoryMgr::Instance()->CurFacID()))
            items.push_back({data.get()});
    mAchievementListAdapter.SetData(std::move(items));
}

void AchievementV2Window::InitMsg() {
    Tallow::EventManager::AddListener(this, &AchievementV2Window::OnCanComplete);
    Tallow::EventManager::AddListener(this, &AchievementV2Window::OnCompleted);
    if (btnClose) btnClose->onClick().Add(this, &AchievementV2Window::OnCloseClick);
}

void AchievementV2Window::ClearMsg() {
    Tallow::EventManager::RemoveListener(this, &AchievementV2Window::OnCanComplete);
    Tallow::EventManager::RemoveListener(this, &AchievementV2Window::OnCompleted);
    if (btnClose) btnClose->onClick().Remove(this, &AchievementV2Window::OnCloseClick);
}

// The event is not read, so every visible row is refreshed; OnCompleted looks up rows by
// achievement id instead.
void AchievementV2Window::OnCanComplete(const Tallow::LGAchievementCanComplete&) {
    mAchievementListAdapter.RefreshVisible();
}

void AchievementV2Window::OnCompleted(const Tallow::LGAchievementCompleted& e) {
    for (AchievementItemView* row : mAchievementListAdapter.VisibleViewsOf(e.mAchievementID)) row->Refresh();
}

void AchievementV2Window::OnCloseClick() { CloseWindow(); }

} // namespace Kiln
