/*
 * Offers a cash gift as a small plain claim or a larger advert claim. OpenWindow holds the tip and
 * fixes reward, OnPreOpen shows both amounts and starts the delay, and LogicUpdate reveals the
 * plain button when the delay has run out. Both claims end in Collect, which adds the coins, flies
 * icons and closes the window; OnPreClose releases the tip.
 */
#include "meta/tips/TipGiftWindow.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinWindow.h"
#include "meta/tips/TipMgr.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "refdata/tables/tips/RefTipGift.h"

namespace Kiln {

void TipGiftWindow::Show(const TipInfo& tip) {
    if (TipGiftWindow* w = Instance()) w->OpenWindow(tip);
}

void TipGiftWindow::OpenWindow(const TipInfo& tip) {
    // The tip and the reward are set before the window opens because OnPreOpen reads both.
    HoldTip(tip);
    // One reading serves both claims: a gift worth 5000 makes reward 500, and the default adMul
    // brings the advert claim to 500 x 10 = 5000.
    reward = TipMgr::Instance()->mGiftReward() * kPlainShare;
    Tallow::WindowMgr::Instance()->OpenWindow("TipGiftWindow");
}

void TipGiftWindow::InitCtrl() {
    imgIcon = FindCtrl<Engine::Image>("Root/BG/Icon/imgIcon");
    txtDesc = FindCtrl<Engine::Text>("Root/BG/txtDesc");
    btnAD = FindCtrl<Tallow::KyButton>("Root/BG/btnAD");
    txtAdMul = FindCtrl<Engine::Text>("Root/BG/btnAD/txtAdMul");
    txtADReward = FindCtrl<Engine::Text>("Root/BG/btnAD/txtADReward");
    btnOK = FindCtrl<Tallow::KyButton>("Root/BG/btnOK");
    txtRewardCount = FindCtrl<Engine::Text>("Root/BG/btnOK/txtRewardCount");
}

void TipGiftWindow::InitMsg() {
    if (btnOK) btnOK->onClick().Add(this, &TipGiftWindow::OnOK);
    if (btnAD) btnAD->onClick().Add(this, &TipGiftWindow::OnAD);
}

void TipGiftWindow::ClearMsg() {
    if (btnOK) btnOK->onClick().Remove(this, &TipGiftWindow::OnOK);
    if (btnAD) btnAD->onClick().Remove(this, &TipGiftWindow::OnAD);
}

void TipGiftWindow::OnPreOpen() {
    mOkDelayLeft = kOkDelaySecs;
    if (btnOK) btnOK->gameObject()->SetActive(false);
    Tallow::Util::SetText(txtAdMul, "Tip_AdMul", adMul);
    const TipInfo* tip = Tip();
    if (imgIcon && tip) imgIcon->sprite = DataMgr::Instance()->ProjectResPath(tip->TipSprite);
    if (const RefTipGift* gift = tip ? tip->Gift() : nullptr) Tallow::Util::SetText(txtDesc, gift->Desc);
    Tallow::Util::SetText(txtRewardCount, "{0}", Tallow::Util::ShortStr(reward, false));
    Tallow::Util::SetText(txtADReward, "{0}", Tallow::Util::ShortStr(reward * adMul, false));
}

void TipGiftWindow::LogicUpdate() {
    // Zero means no countdown runs: it has finished or the window has closed.
    if (mOkDelayLeft <= 0.0f) return;
    mOkDelayLeft -= Engine::Time::deltaTime();
    if (mOkDelayLeft > 0.0f) return;
    mOkDelayLeft = 0.0f;
    if (btnOK) btnOK->gameObject()->SetActive(true);
}

void TipGiftWindow::OnPreClose() {
    mOkDelayLeft = 0.0f;
    ReleaseTip();
}

void TipGiftWindow::OnOK() {
    // Backs up the hidden button: a press during the delay pays nothing.
    if (mOkDelayLeft > 0.0f) return;
    Collect(reward);
}

void TipGiftWindow::OnAD() {
    // The amount and the id are copied now, so the callback pays what was offered and can tell
    // whether the window still holds the same tip.
    const double coins = reward * adMul;
    const int tipID = mTipID;
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Gift, [coins, tipID] {
        TipGiftWindow* w = Instance();
        // The advert pays the gift it was watched for, once: a window that
        // has since closed (or shows another gift) is not paid again.
        if (!w || w->mTipID != tipID || !Tallow::WindowMgr::Instance()->IsOpen("TipGiftWindow")) return;
        w->Collect(coins);
    });
}

void TipGiftWindow::Collect(double coins) {
    // The plain claim's icons start from the advert button too.
    const glm::vec3 from = btnAD ? btnAD->transform()->position() : glm::vec3(0.0f);
    // Coins are added before the bar is looked up, so a missing bar loses only the animation.
    CoinMgr::Instance()->AddCoin(coins);
    if (CoinWindow* bar = CoinWindow::Instance())
        bar->FlyFromInterface(CurrencyType::Cash, from, Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit,
                              kFlyCount);
    CloseWindow();
}

} // namespace Kiln
