/*
 * Fills one news card from a table row, each field from the column of its name.
 */
#include "refdata/tables/tips/RefTipNew.h"

namespace Kiln {

void RefTipNew::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    Title = GetString("Title");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

} // namespace Kiln
