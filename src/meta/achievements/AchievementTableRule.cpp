#include "meta/achievements/AchievementTableRule.h"

#include "refdata/contract/TableRules.h"

#include <cmath>

namespace Kiln {

namespace {

void CheckRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "Index", 1);
    c.Int(row, "FactoryID");
    c.IntAtLeast(row, "FloorID", 0);
    auto condition = c.Int(row, "Condition");
    auto difficulty = c.Float(row, "Difficulty");
    // The target is truncated as the achievement counts it: below 1 it
    // would be reached before anything happened.
    if (condition && difficulty) {
        float target = std::trunc(*difficulty * static_cast<float>(*condition));
        if (!(target >= 1.0f))
            c.Add(row.fileLine, "Condition",
                  fmt::format("Condition x Difficulty truncates to {}; the target must be at least 1", target));
    }
    c.Positive(row, "Profit", true);
}

} // namespace

void AchievementTableRule::Register() {
    TableRules::Add("achievement",
                    {{"Index", "FactoryID", "Desc", "FloorID", "Condition", "Difficulty", "Profit"}, CheckRow});
}

} // namespace Kiln
