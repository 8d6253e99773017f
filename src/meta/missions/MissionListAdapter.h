#pragma once

#include "framework/ui/ListAdapter.h"
#include "meta/missions/MissionItemView.h"
#include "meta/missions/MissionListItemVM.h"

#include <vector>

namespace Kiln {

// The mission window's rows: each shows one filled slot.
class MissionListAdapter final : public Tallow::ListAdapter<MissionListItemVM, MissionItemView> {
public:
    // The rows in view that show the slot.
    std::vector<MissionItemView*> VisibleViewsOf(int missionIndex) const;

protected:
    void OnBind(const MissionListItemVM& vm, MissionItemView& view) override { view.SetData(vm.mMissionInfo); }
};

} // namespace Kiln
