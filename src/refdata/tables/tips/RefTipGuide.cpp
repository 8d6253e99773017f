/*
 * Fills one guide tip from a table row; the enum goes through its name table and the interval is
 * read as a float.
 */
#include "refdata/tables/tips/RefTipGuide.h"

namespace Kiln {

void RefTipGuide::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::Kiln::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    TitleIconStr = GetString("TitleIconStr");
    Desc = GetString("Desc");
    Time = GetFloat("Time");
}

} // namespace Kiln
