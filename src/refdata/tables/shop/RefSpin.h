#pragma once

#include "framework/core/RewardType.h"
#include "refdata/loader/RefRecord.h"

#include <string_view>

namespace Kiln {

// One segment of the reward wheel, refdata/spin, keyed by "Index": its prize
// and its weight in the draw.
class RefSpin : public RefRecord<RefSpin> {
public:
    static constexpr std::string_view kClassName = "RefSpin";
    static constexpr std::string_view kKeyError = "error RefSpin key:";
    // Segments the wheel picture has; rows beyond it would have nowhere to
    // be shown, so the table contract refuses them.
    static constexpr int kWheelSegments = 8;

    int Index = 0;
    Tallow::RewardType RewardType{};
    int Value = 0;       // diamonds, or seconds of base income for Coin
    int Probability = 0; // weight, at least 1

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
