/*
 * Pairs each tip table's column list with a row check and hands both to TableRules under the
 * table's name; the checks are only registered here, not run.
 */
#include "meta/tips/TipTableRules.h"

#include "refdata/contract/TableRules.h"
#include "refdata/tables/tips/TipGiftType.h"
#include "refdata/tables/tips/TipGuideType.h"

namespace Kiln {

namespace {

void CheckGiftRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "Index", 0);
    // None is a value of the enum but not a gift to offer, so the extra condition turns it down.
    c.Enum<TipGiftType>(row, "TipGiftType", [](TipGiftType g) { return g != TipGiftType::None; });
    c.Name(row, "IconStr");
}

void CheckGuideRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "Index", 0);
    c.Enum<TipGuideType>(row, "TipGuideType");
    c.Name(row, "IconStr");
    c.Name(row, "TitleIconStr");
    // Zero passes as well; CanGuideShow then finds the guide ready at every draw.
    c.Positive(row, "Time", true);
}

void CheckNewsRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "Index", 0);
    c.NotEmpty(row, "Title");
    c.Name(row, "IconStr");
}

} // namespace

void TipTableRules::Register() {
    TableRules::Add("tipgift", {{"Index", "TipGiftType", "IconStr", "Desc"}, CheckGiftRow});
    TableRules::Add("tipguide", {{"Index", "TipGuideType", "IconStr", "TitleIconStr", "Desc", "Time"}, CheckGuideRow});
    TableRules::Add("tipnew", {{"Index", "Title", "IconStr", "Desc"}, CheckNewsRow});
}

} // namespace Kiln
