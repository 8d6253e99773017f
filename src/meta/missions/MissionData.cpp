/*
 * Builds the state key from the table row's id, so ref must not be null; mission 7 uses
 * "MissionData_7_State".
 */
#include "meta/missions/MissionData.h"

#include "framework/util/Util.h"
#include "refdata/tables/missions/RefMission.h"

namespace Kiln {

MissionData::MissionData(const RefMission* ref)
    : refMission(ref), mState(Tallow::Util::Format("MissionData_{0}_State", ref->MissionId), MissionState::Idle) {}

} // namespace Kiln
