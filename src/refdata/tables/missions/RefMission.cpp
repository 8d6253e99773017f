/*
 * Fills one mission record from a table row, reading each field from the column that bears the
 * same name as the field.
 */
#include "refdata/tables/missions/RefMission.h"

namespace Kiln {

void RefMission::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    MissionId = GetInt("MissionId");
    IsActive = GetInt("IsActive");
    // The qualified name is needed because the member MissionType hides the enum of the same name
    // in here.
    MissionType = GetEnum<::Kiln::MissionType>("MissionType");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<Tallow::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

} // namespace Kiln
