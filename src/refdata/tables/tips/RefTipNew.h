#pragma once

#include "refdata/loader/RefRecord.h"

#include <string>
#include <string_view>

namespace Kiln {

// One news card of refdata/tipnew, keyed by "Index".
class RefTipNew : public RefRecord<RefTipNew> {
public:
    static constexpr std::string_view kClassName = "RefTipNew";
    static constexpr std::string_view kKeyError = "error RefTipNew key:";

    int Index = 0;
    std::string Title;
    std::string IconStr; // picture "Icons/" + this
    std::string Desc;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
