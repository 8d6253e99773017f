/*
 * Shows one shop item and buys it when its button is clicked. FindCtrls runs from Awake or from
 * SetData, whichever comes first, and wires the button once. SetData stores the item that OnClick
 * later buys; ClearData drops it, which leaves a click with nothing to do.
 */
#include "meta/shop/ShopItemView.h"

#include "economy/coin/CurrencyType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinWindow.h"
#include "meta/messages/MsgTipWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "refdata/tables/shop/RefShop.h"

namespace Kiln {

void ShopItemView::Awake() { FindCtrls(); }

void ShopItemView::FindCtrls() {
    // A second pass would add the click listener again, and one click could then buy twice.
    if (mWired) return;
    Engine::GameObject* root = gameObject();
    auto text = [root](const char* path) -> Engine::Text* {
        Engine::GameObject* o = root->Find(path);
        return o ? o->GetComponent<Engine::Text>() : nullptr;
    };
    txtTitle = text("txtTitle");
    txtMul = text("txtMul");
    txtCost = text("button/txtCost");
    imgIcon = root->Find("imgIcon");
    Engine::GameObject* b = root->Find("button");
    button = b ? b->GetComponent<Tallow::KyButton>() : nullptr;
    if (button) button->onClick().Add(this, &ShopItemView::OnClick);
    mWired = true;
}

void ShopItemView::OnDestroy() {
    if (mWired && button) button->onClick().Remove(this, &ShopItemView::OnClick);
    mWired = false;
}

void ShopItemView::SetData(const ShopItemInfo& info) {
    FindCtrls();
    // A copy is kept because the caller's list may be a temporary, as in
    // ShopBaseGroupView::OnPreOpen.
    mShopItemInfo = info;
    const RefShop& ref = *info.mRefShop;
    if (ref.ItemType == ItemType::TimeWarp) {
        Tallow::Util::SetText(txtMul, ref.Desc);
        // This is the amount at the time of showing. Unlock works it out again, so the coins paid
        // can differ if the income has changed since.
        Tallow::Util::SetText(txtTitle, "{0}", FrameworkUtil::ShortStr(info.TimeWarpCoins()));
    } else {
        Tallow::Util::SetText(txtMul, "Shop_X2");
        Tallow::Util::SetText(txtTitle, ref.Desc);
    }
    Tallow::Util::SetText(txtCost, "{0}", ref.Param);
    gameObject()->SetActive(true);
}

void ShopItemView::ClearData() {
    mShopItemInfo.reset();
    gameObject()->SetActive(false);
}

void ShopItemView::OnClick() {
    if (!mShopItemInfo) return;
    // Testing here first shows this window's own tip and keeps Unlock from adding its toast.
    if (!mShopItemInfo->CanUnlocked()) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    if (!mShopItemInfo->Unlock()) return;
    // Only a time warp pays coins, so a boost starts no coin flight.
    if (mShopItemInfo->mRefShop->ItemType != ItemType::TimeWarp) return;
    // The button is on the interface already, so the coins start from it.
    if (CoinWindow* bar = CoinWindow::Instance())
        bar->FlyFromInterface(CurrencyType::Cash, button->transform()->position(),
                              Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit, kFlyCount);
}

} // namespace Kiln
