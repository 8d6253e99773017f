#pragma once

#include "refdata/loader/RefRecord.h"
#include "refdata/tables/tips/TipGuideType.h"

#include <string>
#include <string_view>

namespace Kiln {

// One guide of refdata/tipguide, keyed by "Index": a pointer to a feature
// window, offered again no sooner than Time seconds after the last guide of
// its type.
class RefTipGuide : public RefRecord<RefTipGuide> {
public:
    static constexpr std::string_view kClassName = "RefTipGuide";
    static constexpr std::string_view kKeyError = "error RefTipGuide key:";

    int Index = 0;
    ::Kiln::TipGuideType TipGuideType{};
    std::string IconStr;      // the tip button's picture, "Icons/" + this
    std::string TitleIconStr; // the guide window's picture, "Icons/" + this
    std::string Desc;
    float Time = 0.0f; // seconds

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
