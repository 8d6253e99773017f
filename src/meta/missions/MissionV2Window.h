#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/missions/MissionListAdapter.h"

namespace Engine {
class RecycleList;
}

namespace Tallow {
class KyButton;
class LGMissionChange;
class LGMissionReward;
} // namespace Tallow

namespace Kiln {

// The missions on offer, one row per filled slot, each claimed (or skipped
// for an advert) from its row.
class MissionV2Window final : public Tallow::BaseWindowWrapper<MissionV2Window> {
public:
    Engine::RecycleList* mList = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    MissionListAdapter mMissionListAdapter;

    // One item model per filled slot; nothing before the list is bound.
    void FillData();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnMissionChange(const Tallow::LGMissionChange& e);
    void OnMissionReward(const Tallow::LGMissionReward& e);
    void OnCloseClick();
};

} // namespace Kiln
