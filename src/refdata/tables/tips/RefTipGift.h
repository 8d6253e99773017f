#pragma once

#include "refdata/loader/RefRecord.h"
#include "refdata/tables/tips/TipGiftType.h"

#include <string>
#include <string_view>

namespace Kiln {

// One gift of refdata/tipgift, keyed by "Index". The first row of each kind,
// in table order, is the one offered.
class RefTipGift : public RefRecord<RefTipGift> {
public:
    static constexpr std::string_view kClassName = "RefTipGift";
    static constexpr std::string_view kKeyError = "error RefTipGift key:";

    int Index = 0;
    ::Kiln::TipGiftType TipGiftType{};
    std::string IconStr; // picture "Icons/" + this
    std::string Desc;

    std::string_view GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
