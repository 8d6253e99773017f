/*
 * Checks the upgrade table row by row: first each cell's type and range, then two rules that span
 * several cells. Register hands TableRules the column list together with CheckRow. A spanning rule
 * runs only when the cells it needs were read, and a bad cell does not stop the checks after it.
 */
#include "economy/upgrade/UpgradeTableRule.h"

#include "economy/upgrade/ProfitType.h"
#include "economy/upgrade/UpgradeType.h"
#include "refdata/contract/TableRules.h"

namespace Kiln {

namespace {

void CheckRow(const TableRow& row, RowChecker& c) {
    c.Int(row, "Index");
    auto factory = c.IntAtLeast(row, "FactoryID", 0);
    auto type = c.Enum<UpgradeType>(row, "UpgradeType");
    // The research window lists Common rows by their own factory only, so a
    // Common row of every factory could never be bought.
    if (factory && type && *factory == 0 && *type == UpgradeType::Common)
        c.Add(row.fileLine, "UpgradeType", "a Common row of factory 0 is never listed: make it Epic or give it a factory");
    c.IntAtLeast(row, "BaseCost", 1);
    auto profit = c.Positive(row, "Profit", true);
    auto kind = c.Enum<ProfitType>(row, "ProfitType");
    auto max = c.IntAtLeast(row, "Max", 1);
    c.Positive(row, "GrindRate", false);
    // The product is the discount at the top level: 0.25 with Max 3 gives 0.75 and passes, 0.25
    // with Max 4 gives 1 and is reported. Written as a negated less-than, the test reports a NaN
    // product too.
    if (profit && kind && max && *kind == ProfitType::ResearchCost && !(*profit * static_cast<float>(*max) < 1.0f))
        c.Add(row.fileLine, "Profit", "a research discount times Max must stay below 1");
}

} // namespace

void UpgradeTableRule::Register() {
    TableRules::Add("upgrade", {{"Index", "FactoryID", "UpgradeType", "Name", "IconStr", "Desc", "BaseCost", "Profit",
                                 "ProfitType", "Max", "GrindRate"},
                                CheckRow});
}

} // namespace Kiln
