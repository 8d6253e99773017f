#pragma once

#include "refdata/loader/RefRecord.h"

#include <string>
#include <string_view>

namespace Kiln {

// One floor of a factory, keyed by "FloorID", which is unique over all
// factories and is the exponent base of the floor's prices and costs.
class RefFloor : public RefRecord<RefFloor> {
public:
    static constexpr std::string_view kClassName = "RefFloor";
    static constexpr std::string_view kKeyError = "error RefFloor key:";
    static constexpr std::string_view kResPath = "Refdata/Floor";

    int FloorID = 0;
    int Factory = 0;  // the owning RefFactory's Index
    int FloorNum = 0; // 1 at the bottom of the factory
    // Minutes; 0 unlocks at once when paid. Authored as a whole number.
    float UnlockTime = 0.0f;
    std::string Template;        // loaded as "land/" + this name
    std::string ProductTemplate; // loaded as "Product/" + this name
    // Path fractions (0 to 1): where a product stops to wait for the stair,
    // and where a waiting product boards it, on the left and right lanes.
    float Entrance = 0.0f;
    float EntranceR = 0.0f;
    float StairUp = 0.0f;
    float StairUpR = 0.0f;
    float LapTime = 0.0f; // seconds of one lap
    int PinNum = 0;       // checkpoints per lap

    std::string_view GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
