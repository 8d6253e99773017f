#pragma once

#include "framework/ui/IUILifecyle.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/scene/Component.h"
#include "refdata/tables/shop/ItemType.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Kiln {

class ShopItemView;

// One section of the shop: the items of one type, one entry each, cloned
// from the hidden entry template as the table needs them and never
// destroyed.
class ShopBaseGroupView final : public Engine::Component, public Tallow::IUILifecyle {
public:
    Engine::Text* txtTitle = nullptr;
    ShopItemView* mItemTemplate = nullptr;
    ItemType mItemType = ItemType::TimeWarp;
    std::vector<ShopItemView*> mViewList;

    // Finds the template under "Items/Item" and hides it.
    void InitCtrl();
    void SetData(const std::vector<ShopItemInfo>& infos);

    void OnPreOpen() override;
    void InitMsg() override {}
    void ClearMsg() override {}
    void OnPreClose() override {}
    void DestroyUI() override {}
};

} // namespace Kiln
