#pragma once

#include "framework/save/EnumCfgKey.h"
#include "meta/missions/MissionState.h"

namespace Kiln {

class RefMission;

// The stored state of one active table mission.
class MissionData {
public:
    explicit MissionData(const RefMission* ref);

    MissionState State() const { return mState.Val(); }
    void State(MissionState state) { mState.Val(state); }
    void Complete() { mState.Val(MissionState::Complete); }

    const RefMission* refMission;
    // "MissionData_{MissionId}_State"
    Tallow::EnumCfgKey<MissionState> mState;
};

} // namespace Kiln
