/*
 * Offers a gift of coins worked out from the factory's income and pays it on a claim. OnPreOpen
 * fixes the amount in mRewardVal and shows it; OnClaim pays that same stored value, so income that
 * changes while the window is open cannot make the payment differ from the text.
 */
#include "meta/ads/AdHintWindow.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/CurrencyType.h"
#include "economy/factory/FactoryMgr.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinWindow.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace Kiln {

void AdHintWindow::InitCtrl() {
    mTxtReward = FindCtrl<Engine::Text>("Root/BG/Reward/txtReward");
    mBtnClaim = FindCtrl<Tallow::KyButton>("Root/BG/btnClaim");
}

void AdHintWindow::InitMsg() {
    if (mBtnClaim) mBtnClaim->onClick().Add(this, &AdHintWindow::OnClaim);
}

void AdHintWindow::ClearMsg() {
    if (mBtnClaim) mBtnClaim->onClick().Remove(this, &AdHintWindow::OnClaim);
}

void AdHintWindow::OnPreOpen() {
    // With a base income of 25 per second and kGiftSecs at 10, the gift is 250.
    mRewardVal = FactoryMgr::Instance()->IncomeBasePerSec() * kGiftSecs;
    Tallow::Util::SetText(mTxtReward, "{0}", FrameworkUtil::ShortStr(mRewardVal, false));
}

void AdHintWindow::OnClaim() {
    // Read before CloseWindow, so the start point does not depend on what closing does to the
    // button.
    const glm::vec3 from = mBtnClaim ? mBtnClaim->transform()->position() : glm::vec3(0.0f);
    CloseWindow();
    DataMgr::Instance()->ShowIntertitialAd();
    // The payment does not wait for the flight: without a CoinWindow only the animation is
    // skipped.
    CoinMgr::Instance()->AddCoin(mRewardVal);
    // The claim button is on the interface already, so the coins start from
    // it directly rather than from a scene position.
    if (CoinWindow* bar = CoinWindow::Instance())
        bar->FlyFromInterface(CurrencyType::Cash, from, Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit,
                              kFlyCount);
}

} // namespace Kiln
