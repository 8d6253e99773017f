/*
 * Fills one research row from a table line, column by column.
 */
#include "economy/upgrade/RefUpgrade.h"

namespace Kiln {

void RefUpgrade::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    // The full qualifier is needed because the class has a member of the same name, which hides
    // the enum type.
    UpgradeType = GetEnum<::Kiln::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::Kiln::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}

} // namespace Kiln
