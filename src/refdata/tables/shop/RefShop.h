#pragma once

#include "refdata/loader/RefRecord.h"
#include "refdata/tables/shop/ItemType.h"

#include <string>
#include <string_view>

namespace Kiln {

// One shop item of refdata/shop, keyed by "ItemId".
class RefShop : public RefRecord<RefShop> {
public:
    static constexpr std::string_view kClassName = "RefShop";
    static constexpr std::string_view kKeyError = "error RefShop key:";

    int ItemId = 0;
    ::Kiln::ItemType ItemType{};
    int Param = 0; // price in diamonds
    int Value = 0; // seconds: of base income (time warp) or of the boost
    std::string Desc;

    std::string_view GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RowMap& row, int lineNo) override;
};

} // namespace Kiln
