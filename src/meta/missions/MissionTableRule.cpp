/*
 * Registers the column list of the mission table together with CheckRow, which tests one row at a
 * time through the checker it is given.
 */
#include "meta/missions/MissionTableRule.h"

#include "framework/core/RewardType.h"
#include "refdata/contract/TableRules.h"
#include "refdata/tables/missions/MissionType.h"

namespace Kiln {

namespace {

void CheckRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "MissionId", 1);
    c.Int(row, "IsActive");
    // Null is how a slot reads as empty, so a mission of that kind would occupy a slot that still
    // looked free.
    c.Enum<MissionType>(row, "MissionType",
                        [](MissionType m) { return m != MissionType::Null && m != MissionType::DynamicMission; });
    c.IntAtLeast(row, "Condition", 1);
    c.Enum<Tallow::RewardType>(row, "RewardType");
    c.IntAtLeast(row, "RewardValue", 0);
}

} // namespace

void MissionTableRule::Register() {
    TableRules::Add("mission",
                    {{"MissionId", "IsActive", "MissionType", "Condition", "Desc", "RewardType", "RewardValue"}, CheckRow});
}

} // namespace Kiln
