/*
 * Fills an achievement from its row; the getters depend on the base call having stored that row
 * first.
 */
#include "refdata/tables/achievements/RefAchievement.h"

namespace Kiln {

void RefAchievement::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    Desc = GetString("Desc");
    FloorID = GetInt("FloorID");
    Condition = GetInt("Condition");
    Difficulty = GetFloat("Difficulty");
    Profit = GetFloat("Profit");
}

} // namespace Kiln
