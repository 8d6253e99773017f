/*
 * Fills one shop item from a table row, each field from the column of its own name.
 */
#include "refdata/tables/shop/RefShop.h"

namespace Kiln {

void RefShop::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    ItemId = GetInt("ItemId");
    // Qualified because the member ItemType hides the enum inside the class.
    ItemType = GetEnum<::Kiln::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

} // namespace Kiln
