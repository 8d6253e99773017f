/*
 * Sells a gold product for the full gift worth in one press. OpenWindow holds the tip and reads
 * the reward, OnPreOpen shows them, and OnSell pays, closes the window and then asks for an
 * advert. Closing releases the tip.
 */
#include "meta/tips/TipGoldItemWindow.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinWindow.h"
#include "meta/tips/TipMgr.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "refdata/tables/tips/RefTipGift.h"

namespace Kiln {

void TipGoldItemWindow::Show(const TipInfo& tip) {
    if (TipGoldItemWindow* w = Instance()) w->OpenWindow(tip);
}

void TipGoldItemWindow::OpenWindow(const TipInfo& tip) {
    HoldTip(tip);
    // Read once and kept, so the amount shown is the amount OnSell pays. It has to be set before
    // the window opens, because OnPreOpen prints it.
    reward = TipMgr::Instance()->mGiftReward();
    Tallow::WindowMgr::Instance()->OpenWindow("TipGoldItemWindow");
}

void TipGoldItemWindow::InitCtrl() {
    imgIcon = FindCtrl<Engine::Image>("Root/BG/Icon/imgIcon");
    txtDesc = FindCtrl<Engine::Text>("Root/BG/txtDesc");
    btnSell = FindCtrl<Tallow::KyButton>("Root/BG/btnSell");
    txtCount = FindCtrl<Engine::Text>("Root/BG/btnSell/txtCount");
}

void TipGoldItemWindow::InitMsg() {
    if (btnSell) btnSell->onClick().Add(this, &TipGoldItemWindow::OnSell);
}

void TipGoldItemWindow::ClearMsg() {
    if (btnSell) btnSell->onClick().Remove(this, &TipGoldItemWindow::OnSell);
}

void TipGoldItemWindow::OnPreOpen() {
    // The tip may be gone; the picture and description then keep their former content, while the
    // amount is still set.
    const TipInfo* tip = Tip();
    if (imgIcon && tip) imgIcon->sprite = DataMgr::Instance()->ProjectResPath(tip->TipSprite);
    if (const RefTipGift* gift = tip ? tip->Gift() : nullptr) Tallow::Util::SetText(txtDesc, gift->Desc);
    Tallow::Util::SetText(txtCount, "{0}", Tallow::Util::ShortStr(reward, false));
}

void TipGoldItemWindow::OnSell() {
    // The window is the sale's own place, so the coins start from it.
    const glm::vec3 from = gameObject()->transform()->position();
    // Paid first and without condition: neither the currency bar nor the advert affects the coins.
    CoinMgr::Instance()->AddCoin(reward);
    if (CoinWindow* bar = CoinWindow::Instance())
        bar->FlyFromInterface(CurrencyType::Cash, from, Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit,
                              kFlyCount);
    CloseWindow();
    DataMgr::Instance()->ShowIntertitialAd();
}

} // namespace Kiln
