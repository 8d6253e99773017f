/*
 * Shows the filled mission slots as rows and keeps them current while its listeners are attached.
 * FillData rebuilds the row list from MissionMgr; a mission change just redraws the visible rows,
 * and a claim removes the claimed row and then rebuilds.
 */
#include "meta/missions/MissionV2Window.h"

#include "framework/events/EventManager.h"
#include "framework/events/game/LGMissionChange.h"
#include "framework/events/game/LGMissionReward.h"
#include "framework/ui/KyButton.h"
#include "meta/missions/MissionItemView.h"
#include "meta/missions/MissionMgr.h"
#include "platform/Log.h"
#include "platform/ui/RecycleList.h"

namespace Kiln {

void MissionV2Window::InitCtrl() {
    mList = FindCtrl<Engine::RecycleList>("Root/BG/List");
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    mMissionListAdapter.Init(mList);
    FillData();
}

// Slots may have been claimed or refilled since the last fill, so the rows are built afresh.
void MissionV2Window::OnPreOpen() { FillData(); }

void MissionV2Window::FillData() {
    std::vector<MissionListItemVM>* data = mMissionListAdapter.Data();
    if (!data) {
        Engine::Log::Info("mMissionListAdapter.Data  is NULL");
        return;
    }
    std::vector<MissionListItemVM> items;
    // Without a running manager the empty list is still set, which clears any old rows.
    if (MissionMgr::IsEnabled && MissionMgr::HasInstance())
        for (MissionInfo* info : MissionMgr::Instance()->mActivedMissionList()) items.push_back({info});
    mMissionListAdapter.SetData(std::move(items));
}

void MissionV2Window::InitMsg() {
    // The event type is deduced from the handler's parameter; ClearMsg has to name the same
    // methods to undo this.
    Tallow::EventManager::AddListener(this, &MissionV2Window::OnMissionChange);
    Tallow::EventManager::AddListener(this, &MissionV2Window::OnMissionReward);
    if (btnClose) btnClose->onClick().Add(this, &MissionV2Window::OnCloseClick);
}

void MissionV2Window::ClearMsg() {
    Tallow::EventManager::RemoveListener(this, &MissionV2Window::OnMissionChange);
    Tallow::EventManager::RemoveListener(this, &MissionV2Window::OnMissionReward);
    if (btnClose) btnClose->onClick().Remove(this, &MissionV2Window::OnCloseClick);
}

// Rows point at the live MissionInfo objects, so a redraw is enough to show new progress.
void MissionV2Window::OnMissionChange(const Tallow::LGMissionChange&) { mMissionListAdapter.RefreshVisible(); }

void MissionV2Window::OnMissionReward(const Tallow::LGMissionReward& e) {
    const std::vector<MissionItemView*> rows = mMissionListAdapter.VisibleViewsOf(e.mMissionIndex);
    // The claim may have filled a slot that was empty, so the rows are
    // rebuilt from the slots rather than only redrawn.
    if (rows.empty()) {
        FillData();
        return;
    }
    // The rebuild is passed as a callback instead of running at once, which would replace the row
    // being removed.
    for (MissionItemView* row : rows) row->Remove([this] { FillData(); });
}

void MissionV2Window::OnCloseClick() {
    Engine::Log::Info("OnCloseClick");
    CloseWindow();
}

} // namespace Kiln
