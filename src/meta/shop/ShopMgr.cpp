/*
 * Groups the rows of the shop table by item type and answers lookups by type or id.
 */
#include "meta/shop/ShopMgr.h"

#include "refdata/tables/shop/RefShop.h"

namespace Kiln {

void ShopMgr::Init() {
    // Clearing first keeps a repeated Init from listing items twice.
    mItemInfoDic.clear();
    for (const auto& [id, ref] : RefShop::cacheMap()) mItemInfoDic[ref->ItemType].emplace_back(ref.get());
    IsEnabled = true;
}

std::vector<ShopItemInfo> ShopMgr::GetTypeList(ItemType type) const {
    auto it = mItemInfoDic.find(type);
    return it == mItemInfoDic.end() ? std::vector<ShopItemInfo>{} : it->second;
}

// The pointer leads into mItemInfoDic and dangles after another Init.
const ShopItemInfo* ShopMgr::ItemOfID(int itemID) const {
    for (const auto& [type, items] : mItemInfoDic) {
        for (const ShopItemInfo& item : items) {
            if (item.mRefShop->ItemId == itemID) return &item;
        }
    }
    return nullptr;
}

} // namespace Kiln
