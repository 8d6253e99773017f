/*
 * Keeps the coin and diamond balances on screen up to date and sends icons flying to them. Change
 * events lead to Refresh, which reads the balances anew, while fly events are converted to
 * interface units and passed to FlyFromInterface. That method can also be called directly by code
 * that already has an interface position. The flights are decoration and leave the balances alone.
 */
#include "meta/messages/CoinWindow.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGDiamondChange.h"
#include "framework/ui/UIRootTwoD.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/messages/CoinFlyIcon.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kiln {

void CoinWindow::InitCtrl() {
    mImgCoin = FindCtrl<Engine::Image>("Root/Coin/imgCoin");
    mTxtCoin = FindCtrl<Engine::Text>("Root/Coin/txtCoin");
    mGoDiamond = gameObject()->Find("Root/Diamond");
    mImgDiamond = FindCtrl<Engine::Image>("Root/Diamond/imgDiamond");
    mTxtDiamond = FindCtrl<Engine::Text>("Root/Diamond/txtDiamond");
}

void CoinWindow::InitMsg() {
    Tallow::EventManager::AddListener(this, &CoinWindow::OnCoinOptChange);
    Tallow::EventManager::AddListener(this, &CoinWindow::OnDiamondChange);
    Tallow::EventManager::AddListener(this, &CoinWindow::OnCoinFly);
}

// Removes the same three listeners that InitMsg adds; a new listener has to go into both.
void CoinWindow::ClearMsg() {
    Tallow::EventManager::RemoveListener(this, &CoinWindow::OnCoinOptChange);
    Tallow::EventManager::RemoveListener(this, &CoinWindow::OnDiamondChange);
    Tallow::EventManager::RemoveListener(this, &CoinWindow::OnCoinFly);
}

void CoinWindow::OnPreOpen() {
    if (mGoDiamond) mGoDiamond->SetActive(DataMgr::Instance()->mEnableDiamond);
    // Brings the texts up to date before the window appears, whatever changed while no listener
    // was registered.
    Refresh();
}

void CoinWindow::Refresh() {
    const bool decimals = DataMgr::Instance()->mShowDecimal;
    // Without a coin manager the coin text keeps what it last showed.
    if (CoinMgr::HasInstance()) Tallow::Util::SetText(mTxtCoin, "{0}", FrameworkUtil::ShortStr(CoinMgr::Instance()->mCoin(), decimals));
    Tallow::Util::SetText(mTxtDiamond, "{0}", FrameworkUtil::ShortStr(DataMgr::Instance()->mDiamond(), decimals));
}

void CoinWindow::OnCoinOptChange(const Tallow::LGCoinOptChange&) { Refresh(); }
void CoinWindow::OnDiamondChange(const Tallow::LGDiamondChange&) { Refresh(); }

void CoinWindow::OnCoinFly(const Tallow::LGCoinFly& evt) {
    Tallow::UIRootTwoD* root = Tallow::UIRootTwoD::Instance();
    if (!root || evt.mCount <= 0) return;
    // The event speaks in scene units, so both the start and the radius are converted;
    // FlyFromInterface expects interface units.
    FlyFromInterface(evt.mCurrencyType, root->World2UIWorld(evt.mStart), evt.mRadius * kUnitsPerSceneUnit, evt.mCount);
}

// Spawns nothing when the interface root, its system canvas or the target picture is missing, or
// when count is zero or less.
void CoinWindow::FlyFromInterface(CurrencyType currency, glm::vec3 start, float radius, int count) {
    Tallow::UIRootTwoD* root = Tallow::UIRootTwoD::Instance();
    if (!root || !root->systemCanvas || count <= 0) return;
    // Diamonds fly to their icon even while the group is hidden.
    Engine::Image* target = currency == CurrencyType::Diamond ? mImgDiamond : mImgCoin;
    if (!target) return;
    // Read once for the whole batch, so the icons head for where the picture is now and do not
    // follow it if it moves.
    const glm::vec3 end = target->transform()->position();
    for (int i = 0; i < count; ++i) CoinFlyIcon::Spawn(root->systemCanvas->gameObject(), currency, start, end, radius);
}

// Counts the icons under the canvas that FlyFromInterface spawns into, so there is no separate
// counter to keep in step as they destroy themselves.
int CoinWindow::FlyingCount() {
    Tallow::UIRootTwoD* root = Tallow::UIRootTwoD::Instance();
    if (!root || !root->systemCanvas) return 0;
    return static_cast<int>(root->systemCanvas->gameObject()->GetComponentsInChildren<CoinFlyIcon>().size());
}

} // namespace Kiln
