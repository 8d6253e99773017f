/*
 * Fills a floor from its row, which the base call must store before any getter runs.
 */
#include "refdata/tables/RefFloor.h"

namespace Kiln {

void RefFloor::LoadByLine(const RowMap& row, int lineNo) {
    RefBase::LoadByLine(row, lineNo);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    FloorNum = GetInt("FloorNum");
    // Parsed as an integer, so a cell of "1.5" gives 0 and not 1.5.
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    Template = GetString("Template");
    ProductTemplate = GetString("ProductTemplate");
    Entrance = GetFloat("Entrance");
    EntranceR = GetFloat("EntranceR");
    StairUp = GetFloat("StairUp");
    StairUpR = GetFloat("StairUpR");
    LapTime = GetFloat("LapTime");
    PinNum = GetInt("PinNum");
}

} // namespace Kiln
