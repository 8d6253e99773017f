#pragma once

#include "refdata/loader/RefRecord.h"

#include <string>
#include <string_view>

namespace Kiln {

// One achievement of refdata/achievement, keyed by "Index": a count of the
// products and check-point passes of one floor (or of every floor of its
// factory) that, once claimed, raises the factory's prices for good.
class RefAchievement : public RefRecord<RefAchievement> {
public:
    static constexpr std::string_view kClassName = "RefAchievement";
    static constexpr std::string_view kKeyError = "error RefAchievement key:";

    int Index = 0;
    int FactoryID = 0;
    std::string Desc; // {0} is the target
    int FloorID = 0;  // 0: every floor of the factory
    int Condition = 0;
    float Difficulty = 0.0f; // multiplies Condition
    float Profit = 0.0f;     // income share once claimed, 0.1 for 10%

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
