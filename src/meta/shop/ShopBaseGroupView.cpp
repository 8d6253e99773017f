/*
 * Fills one shop section with the items of its type. OnPreOpen fetches the list from ShopMgr and
 * hands it to SetData, which reuses the entries in mViewList and clones the template only when
 * they run out. InitCtrl must come first, since SetData does nothing without a template.
 */
#include "meta/shop/ShopBaseGroupView.h"

#include "meta/shop/ShopItemView.h"
#include "meta/shop/ShopMgr.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/templates/ObjectCloner.h"
#include "platform/ui/Text.h"

#include <string>

namespace Kiln {

void ShopBaseGroupView::InitCtrl() {
    Engine::GameObject* title = gameObject()->Find("txtTitle");
    txtTitle = title ? title->GetComponent<Engine::Text>() : nullptr;
    Engine::GameObject* item = gameObject()->Find("Items/Item");
    mItemTemplate = item ? item->GetComponent<ShopItemView>() : nullptr;
    if (!mItemTemplate) {
        Engine::Log::Error("ShopBaseGroupView {0}: no ShopItemView at \"Items/Item\"", name());
        return;
    }
    item->SetActive(false);
}

void ShopBaseGroupView::OnPreOpen() {
    // Without a shop the empty list hides entries left from an earlier opening.
    if (ShopMgr::IsEnabled && ShopMgr::HasInstance()) SetData(ShopMgr::Instance()->GetTypeList(mItemType));
    else SetData({});
}

void ShopBaseGroupView::SetData(const std::vector<ShopItemInfo>& infos) {
    Engine::Log::Info("SetData infos:{0}", infos.size());
    if (!mItemTemplate) return;
    Engine::GameObject* parent = mItemTemplate->gameObject()->parent();
    for (size_t i = 0; i < infos.size(); ++i) {
        // With 2 views and 3 infos, only index 2 is cloned.
        if (i >= mViewList.size()) {
            Engine::GameObject* clone = Engine::ObjectCloner::Clone(*mItemTemplate->gameObject(), parent);
            ShopItemView* view = clone ? clone->GetComponent<ShopItemView>() : nullptr;
            if (!view) return;
            clone->name("Item_" + std::to_string(i));
            mViewList.push_back(view);
        }
        mViewList[i]->SetData(infos[i]);
    }
    // With 4 views and 3 infos, index 3 is hidden and kept for later.
    for (size_t i = infos.size(); i < mViewList.size(); ++i) mViewList[i]->ClearData();
}

} // namespace Kiln
