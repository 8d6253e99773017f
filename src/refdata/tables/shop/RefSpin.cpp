/*
 * Fills one wheel segment from a table row, each field from the column of its name.
 */
#include "refdata/tables/shop/RefSpin.h"

namespace Kiln {

void RefSpin::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    Index = GetInt("Index");
    RewardType = GetEnum<Tallow::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

} // namespace Kiln
