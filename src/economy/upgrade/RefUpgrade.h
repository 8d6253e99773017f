#pragma once

#include "economy/upgrade/ProfitType.h"
#include "economy/upgrade/UpgradeType.h"
#include "refdata/loader/RefRecord.h"

#include <string>
#include <string_view>

namespace Kiln {

// One research row of refdata/upgrade, keyed by "Index".
class RefUpgrade : public RefRecord<RefUpgrade> {
public:
    static constexpr std::string_view kClassName = "RefUpgrade";
    static constexpr std::string_view kKeyError = "error RefUpgrade key:";

    int Index = 0;
    int FactoryID = 0; // 0: every factory
    ::Kiln::UpgradeType UpgradeType{};
    std::string Name;    // a format without arguments
    std::string IconStr; // the picture "Kiln/Icons/" + this
    std::string Desc;    // {0} is the profit text of one level
    int BaseCost = 0;
    float Profit = 0.0f; // per level: a fraction, or minutes for time rows
    ::Kiln::ProfitType ProfitType{};
    int Max = 0;
    float GrindRate = 0.0f;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
