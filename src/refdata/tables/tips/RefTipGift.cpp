/*
 * Fills one gift tip from a table row, each field from the column of its name.
 */
#include "refdata/tables/tips/RefTipGift.h"

namespace Kiln {

void RefTipGift::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    // Qualified because the member TipGiftType hides the enum inside the class.
    TipGiftType = GetEnum<::Kiln::TipGiftType>("TipGiftType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

} // namespace Kiln
