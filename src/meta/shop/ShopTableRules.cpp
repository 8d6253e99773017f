/*
 * Defines the checks for shop and wheel table rows and adds them under the table names.
 */
#include "meta/shop/ShopTableRules.h"

#include "framework/core/RewardType.h"
#include "refdata/contract/TableRules.h"
#include "refdata/tables/shop/ItemType.h"

namespace Kiln {

namespace {

void CheckShopRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "ItemId", 0);
    c.Enum<ItemType>(row, "ItemType");
    // A price of 0 passes and makes the item free, since any balance from 0 up covers it.
    c.IntAtLeast(row, "Param", 0);
    c.IntAtLeast(row, "Value", 0);
}

void CheckSpinRow(const TableRow& row, RowChecker& c) {
    c.IntAtLeast(row, "Index", 0);
    c.Enum<Tallow::RewardType>(row, "RewardType");
    c.IntAtLeast(row, "Value", 0);
    c.IntAtLeast(row, "Probability", 1);
}

} // namespace

void ShopTableRules::Register() {
    // Desc is named among the columns, but CheckShopRow does not look at its content.
    TableRules::Add("shop", {{"ItemId", "ItemType", "Param", "Value", "Desc"}, CheckShopRow});
    TableRules::Add("spin", {{"Index", "RewardType", "Value", "Probability"}, CheckSpinRow});
}

} // namespace Kiln
