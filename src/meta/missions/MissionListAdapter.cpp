/*
 * Finds the visible rows bound to a mission slot by comparing slot indexes, passing over rows
 * without a slot.
 */
#include "meta/missions/MissionListAdapter.h"

#include "meta/missions/MissionInfo.h"

namespace Kiln {

std::vector<MissionItemView*> MissionListAdapter::VisibleViewsOf(int missionIndex) const {
    return VisibleViews([missionIndex](const MissionItemView& view) {
        return view.mMissionInfo && view.mMissionInfo->MissionIndex == missionIndex;
    });
}

} // namespace Kiln
