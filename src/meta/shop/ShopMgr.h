#pragma once

#include "framework/singleton/LogicSingleton.h"
#include "meta/shop/ShopItemInfo.h"
#include "refdata/tables/shop/ItemType.h"

#include <map>
#include <vector>

namespace Kiln {

// The shop's items by type, each list in table order.
class ShopMgr : public Tallow::LogicSingleton<ShopMgr> {
public:
    static inline bool IsEnabled = false;

    void Init() override;
    void Clear() override {}

    // The items of that type; an empty list when there are none.
    std::vector<ShopItemInfo> GetTypeList(ItemType type) const;
    // The item with that ItemId, of any type.
    const ShopItemInfo* ItemOfID(int itemID) const;

    std::map<ItemType, std::vector<ShopItemInfo>> mItemInfoDic;
};

} // namespace Kiln
