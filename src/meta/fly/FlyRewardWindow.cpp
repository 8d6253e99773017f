/*
 * Presents one bonus, plays the advert for it and hands the earned reward to FlyMgr. Show checks
 * that the kind may be offered, OpenWindow fills the controls and opens the window, and from there
 * the player either takes the advert or closes the offer. curRewardType and reward, set by Fill,
 * carry the offer from the opening to whichever button is pressed. The controls are bound in
 * InitCtrl, and most uses tolerate one that the template lacks.
 */
#include "meta/fly/FlyRewardWindow.h"

#include "data/DataMgr.h"
#include "economy/buff/BufferMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/events/game/LGCoinFly.h"
#include "framework/save/EnumNames.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/fly/FlyMgr.h"
#include "meta/messages/CoinWindow.h"
#include "platform/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kiln {

namespace {

CommonAdType AdTypeOf(FlyRewardType type) {
    switch (type) {
    case FlyRewardType::AddHero: return CommonAdType::CommonAD_Fly_AddHero;
    case FlyRewardType::AutoCollect: return CommonAdType::CommonAD_Fly_AutoCollect;
    case FlyRewardType::Boost: return CommonAdType::CommonAD_Fly_Boost;
    case FlyRewardType::Coin: return CommonAdType::CommonAD_Fly_Coin;
    case FlyRewardType::Profit: return CommonAdType::CommonAD_Fly_Profit;
    }
    // Reached only by a value outside the enum, which then counts as a coin advert.
    return CommonAdType::CommonAD_Fly_Coin;
}

void SetActive(Engine::Text* text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

} // namespace

// Returns true only once the window has been told to open, so a caller can tell a refused offer
// from a shown one. The manager check also covers Fill, which asks FlyMgr for the cash amount
// without checking again.
bool FlyRewardWindow::Show(FlyRewardType type) {
    if (!FlyMgr::IsEnabled || !FlyMgr::HasInstance()) return false;
    if (!FlyMgr::Instance()->IsFlyTypeEnable(type)) {
        Engine::Log::Info("FlyMgr IsFlyTypeEnable false {0}", Tallow::EnumToText(type));
        return false;
    }
    FlyRewardWindow* window = Instance();
    if (!window) return false;
    window->OpenWindow(type);
    return true;
}

void FlyRewardWindow::OpenWindow(FlyRewardType type) {
    // Filled before opening, so the window does not come up with the texts and picture of the
    // previous offer.
    Fill(type);
    Tallow::WindowMgr::Instance()->OpenWindow("FlyRewardWindow");
}

void FlyRewardWindow::InitCtrl() {
    bg = gameObject()->transform()->Find("Root/bg");
    btnClose = FindCtrl<Tallow::KyButton>("Root/bg/btnClose");
    txtTitle = FindCtrl<Engine::Text>("Root/bg/Ribbon/txtTitle");
    imgIcon = FindCtrl<Engine::Image>("Root/bg/Icon/imgIcon");
    txtDesc = FindCtrl<Engine::Text>("Root/bg/txtDesc");
    txtReward = FindCtrl<Engine::Text>("Root/bg/txtReward");
    btnSumit = FindCtrl<Tallow::KyButton>("Root/bg/btnSumit");
    mModels = gameObject()->Find("Root/bg/Icon/models");
}

void FlyRewardWindow::InitMsg() {
    if (btnSumit) btnSumit->onClick().Add(this, &FlyRewardWindow::OnAdClick);
    if (btnClose) btnClose->onClick().Add(this, &FlyRewardWindow::OnCloseClick);
}

// Mirrors InitMsg, so that a later InitMsg does not leave a button with two handlers.
void FlyRewardWindow::ClearMsg() {
    if (btnSumit) btnSumit->onClick().Remove(this, &FlyRewardWindow::OnAdClick);
    if (btnClose) btnClose->onClick().Remove(this, &FlyRewardWindow::OnCloseClick);
}

void FlyRewardWindow::Fill(FlyRewardType type) {
    curRewardType = type;
    // Stays 0 for the kinds other than Coin, and PayOffer ignores the amount for those.
    reward = 0.0;
    // The amount and the description take turns: Coin shows txtReward, the other kinds show
    // txtDesc.
    SetActive(txtReward, type == FlyRewardType::Coin);
    SetActive(txtDesc, type != FlyRewardType::Coin);
    const BufferMgr* buffs = BufferMgr::HasInstance() ? BufferMgr::Instance() : nullptr;
    const std::string* sprite = &Sprite_FLY_Coin;
    switch (type) {
    case FlyRewardType::AddHero:
        // Offered only with a hero provider, which this game does not have;
        // the text stays general rather than naming a level.
        Tallow::Util::SetText(txtTitle, "Fly_Title_AddHero");
        Tallow::Util::SetText(txtDesc, "Fly_Desc_AddHero", 1);
        sprite = &Sprite_FLY_AddRunner;
        break;
    case FlyRewardType::AutoCollect:
        Tallow::Util::SetText(txtTitle, "Fly_Title_AutoCollect");
        // The cast drops the fraction, so 90.5 seconds read as 90; without a buff manager the text
        // says 0.
        Tallow::Util::SetText(txtDesc, "Fly_Desc_AutoCollect",
                              static_cast<int>(buffs ? buffs->mRealMaxAutoCollectTime : 0.0f));
        sprite = &Sprite_FLY_AutoCollect;
        break;
    case FlyRewardType::Boost:
        Tallow::Util::SetText(txtTitle, "Fly_Title_Boost");
        Tallow::Util::SetText(txtDesc, "Fly_Desc_Boost", static_cast<int>(buffs ? buffs->mRealMaxBoostTime : 0.0f));
        sprite = &Sprite_FLY_Boost;
        break;
    case FlyRewardType::Coin:
        // Drawn once and kept, so the amount paid after the advert is the one shown here. Drawing
        // again at payment would give a different random sum.
        reward = FlyMgr::Instance()->DrawCashReward();
        Tallow::Util::SetText(txtTitle, "Fly_Title_Coin");
        Tallow::Util::SetText(txtReward, "{0}", Tallow::Util::ShortStr(reward, false));
        sprite = &Sprite_FLY_Coin;
        break;
    case FlyRewardType::Profit:
        Tallow::Util::SetText(txtTitle, "Fly_Title_Profit");
        Tallow::Util::SetText(txtDesc, "Fly_Desc_Profit", DataMgr::Instance()->MaxProfitSecs);
        sprite = &Sprite_FLY_profit;
        break;
    }
    if (imgIcon) imgIcon->sprite = *sprite;
    // The same little craft that flew in, so the offer looks like what was tapped.
    const std::string name = Tallow::EnumToText(type);
    // A model is matched by its object name, which must equal the enum's text exactly. If none
    // matches, all of them end up hidden.
    if (mModels)
        for (int i = 0; i < mModels->childCount(); ++i) mModels->GetChild(i)->SetActive(mModels->GetChild(i)->name() == name);
}

void FlyRewardWindow::OnAdClick() {
    Engine::Log::Info("OnAdClick");
    // Copied now because the callback runs when the advert is earned, and by then the window may
    // hold another offer. The callback captures these values and not the window itself.
    const FlyRewardType type = curRewardType;
    const double coins = reward;
    const glm::vec3 from = btnSumit ? btnSumit->transform()->position() : glm::vec3(0.0f);
    DataMgr::Instance()->ShowRewardAD(AdTypeOf(type), [type, coins, from] {
        if (!FlyMgr::HasInstance()) return;
        FlyMgr::Instance()->PayOffer(type, coins);
        // PayOffer has already credited the coins, so this flight is just for show and a missing
        // balance bar loses nothing. The radius is converted from scene units the same way as in
        // CoinWindow::OnCoinFly.
        if (type == FlyRewardType::Coin)
            if (CoinWindow* bar = CoinWindow::Instance())
                bar->FlyFromInterface(CurrencyType::Cash, from,
                                      Tallow::LGCoinFly::kDefaultRadius * CoinWindow::kUnitsPerSceneUnit, kCoinFlyCount);
        // Closed by name, as the callback holds no pointer to the window.
        Tallow::WindowMgr::Instance()->CloseWindow("FlyRewardWindow");
    });
}

void FlyRewardWindow::OnCloseClick() {
    CloseWindow();
    // The declined kind moves to its side button. OpenFlyBtn checks AddHero again, so a hero offer
    // that has become unavailable in the meantime gets no button.
    if (FlyMgr::HasInstance()) FlyMgr::Instance()->OpenFlyBtn(curRewardType);
}

} // namespace Kiln
