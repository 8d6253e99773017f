/*
 * Fills a factory from its row; the base call comes first because the getters read what it stores.
 */
#include "refdata/tables/RefFactory.h"

namespace Kiln {

void RefFactory::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    TemplateName = GetString("TemplateName");
    FactoryType = GetEnum<::Kiln::FactoryType>("FactoryType");
    UnlockCost = GetFloat("UnlockCost");
}

} // namespace Kiln
