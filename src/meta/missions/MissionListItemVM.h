#pragma once

namespace Kiln {

class MissionInfo;

// What one row of the mission list shows: a slot of the mission manager.
struct MissionListItemVM {
    MissionInfo* mMissionInfo = nullptr;
};

} // namespace Kiln
