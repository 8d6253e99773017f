/*
 * Offers the earnings of the time away again, multiplied, for an advert or for diamonds.
 * OpenWindow computes the offer and stores its reward in the window; the button handlers rebuild
 * the offer from those fields through Offer, pay, start the coin animation and close.
 */
#include "meta/offline/OfflineWindow.h"

#include "data/DataMgr.h"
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

namespace Kiln {

void OfflineWindow::OpenWindow(int64_t offlineTime) {
    OfflineWindow* w = Instance();
    if (!w) return;
    // The cost comes from the window's own field, so the price shown and the price charged are the
    // same.
    const OfflineOfferInfo offer = OfflineOfferInfo::ForSeconds(offlineTime, w->diamondCost);
    if (!offer.IsWorthOffering()) return;
    // Kept so that a later payout uses the amount on display, even if the income has changed
    // since.
    w->reward = offer.reward;
    // The text is a shortened form; the payout uses the full value.
    Tallow::Util::SetText(w->txtCount, "{0}", FrameworkUtil::ShortStr(w->reward));
    Tallow::Util::SetText(w->txtCost, "{0}", w->diamondCost);
    BaseWindowWrapper::OpenWindow();
}

void OfflineWindow::InitCtrl() {
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/Buttons/btnClose");
    btnAD = FindCtrl<Tallow::KyButton>("Root/BG/Buttons/btnAD");
    btnDiamond = FindCtrl<Tallow::KyButton>("Root/BG/Buttons/btnDiamond");
    txtCount = FindCtrl<Engine::Text>("Root/BG/Reward/txtCount");
    txtCost = FindCtrl<Engine::Text>("Root/BG/Buttons/btnDiamond/txtCost");
    // Hidden when diamonds are disabled, which leaves the advert and closing as the ways out.
    if (btnDiamond) btnDiamond->gameObject()->SetActive(DataMgr::Instance()->mEnableDiamond);
}

void OfflineWindow::InitMsg() {
    if (btnClose) btnClose->onClick().Add(this, &OfflineWindow::OnCloseClick);
    if (btnAD) btnAD->onClick().Add(this, &OfflineWindow::OnAD);
    if (btnDiamond) btnDiamond->onClick().Add(this, &OfflineWindow::OnDiamond);
}

void OfflineWindow::ClearMsg() {
    if (btnClose) btnClose->onClick().Remove(this, &OfflineWindow::OnCloseClick);
    if (btnAD) btnAD->onClick().Remove(this, &OfflineWindow::OnAD);
    if (btnDiamond) btnDiamond->onClick().Remove(this, &OfflineWindow::OnDiamond);
}

void OfflineWindow::OnCloseClick() {
    CloseWindow();
    // Shown after closing, and just on this way out: the advert and diamond paths close without
    // it.
    DataMgr::Instance()->ShowIntertitialAd();
}

void OfflineWindow::OnAD() {
    // Nothing is paid here; payment waits for the callback.
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Offline, [this] {
        // The advert screen covers the window, but a reward that comes back
        // after the window has gone pays nothing twice.
        if (Instance() != this || !hasOpen) return;
        Offer().Collect(OfflineOfferInfo::kAdvertMulti);
        FlyCoins();
        CloseWindow();
    });
}

void OfflineWindow::OnDiamond() {
    // A refusal spends nothing and leaves the window open, so the player can still choose the
    // advert.
    if (!Offer().TakeForDiamonds()) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    FlyCoins();
    CloseWindow();
}

void OfflineWindow::FlyCoins() {
    // The window is on the interface already, so the coins start from its
    // reward line rather than from a scene position.
    const glm::vec3 from = txtCount ? txtCount->transform()->position() : transform()->position();
    // The coins are already paid at this point, so without a CoinWindow just the animation is
    // skipped.
    if (CoinWindow* bar = CoinWindow::Instance())
        bar->FlyFromInterface(CurrencyType::Cash, from, Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit,
                              kFlyCount);
}

} // namespace Kiln
