/*
 * Shows the time left on each side offer and starts the purchase when one is clicked.
 * RefreshFlyBtns copies the times from the fly manager to the buttons; it runs on the ShowFlyBtn
 * message and when a buff message does not report a start. Three of the offers go straight to a
 * rewarded advert, while coins open a window first. Bind has to come before InitMsg, because
 * buttons not yet found get no click handler.
 */
#include "hud/main/MainFlyBtnView.h"

#include "data/DataMgr.h"
#include "framework/send/Send.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/KyButton.h"
#include "meta/fly/FlyMgr.h"
#include "meta/fly/FlyRewardWindow.h"
#include "meta/fly/ProfitBtn.h"
#include "platform/scene/GameObject.h"
#include "widgets/buff/LeftTimeBtn.h"

namespace Kiln {

namespace {

// Null while the feature is switched off or its manager does not exist, so callers need one test
// for both cases.
FlyMgr* Fly() { return FlyMgr::IsEnabled && FlyMgr::HasInstance() ? FlyMgr::Instance() : nullptr; }

// Gives 0 when there is no manager or no entry for this type. The lookup uses find because
// indexing the map would insert an empty entry for a type that has none.
float LeftTime(FlyRewardType type) {
    FlyMgr* fly = Fly();
    if (!fly) return 0.0f;
    auto it = fly->mFlyBtnLogics.find(type);
    return it == fly->mFlyBtnLogics.end() ? 0.0f : it->second.mFlyBtnLeftTime();
}

// A buff that starts hides its side button at once (true); one that ends
// (false) brings it back only while its offer has time left, rather than
// showing an empty button until the next refresh.
bool BuffStarted(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. An empty
    // list, or an int 1 in place of a bool, therefore counts as not started and leads to a
    // refresh.
    const bool* open = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    return open && *open;
}

// The side button is gone before the advert is asked for, so it is gone
// whether or not the advert is watched to the end.
void BuyByAdvert(FlyRewardType type, CommonAdType adType) {
    FlyMgr* fly = Fly();
    if (!fly) return;
    fly->CloseFlyBtn(type);
    // The type is captured by value because this function has returned by the time a later
    // callback runs. The manager is looked up again for the same reason: it may have gone in the
    // meantime.
    DataMgr::Instance()->ShowRewardAD(adType, [type] {
        if (FlyMgr::HasInstance()) FlyMgr::Instance()->PayOffer(type, 0.0);
    });
}

// The click belongs to the inner btnMain, so both the wrapper and that button are tested. V is
// deduced from the view and the method, which lets one helper serve all four buttons.
template <typename V>
void AddClick(LeftTimeBtn* btn, V* view, void (V::*method)()) {
    if (btn && btn->btnMain) btn->btnMain->onClick().Add(view, method);
}

// Takes the same view and method as AddClick, since that pair identifies the handler to remove.
template <typename V>
void RemoveClick(LeftTimeBtn* btn, V* view, void (V::*method)()) {
    if (btn && btn->btnMain) btn->btnMain->onClick().Remove(view, method);
}

} // namespace

void MainFlyBtnView::Bind(Tallow::BaseWindow& w) {
    btnBoost = w.FindCtrl<LeftTimeBtn>("Root/Right/flyBtnRoot/btnBoost");
    btnCoins = w.FindCtrl<LeftTimeBtn>("Root/Right/flyBtnRoot/btnCoins");
    btnProfit = w.FindCtrl<LeftTimeBtn>("Root/Right/flyBtnRoot/btnProfit");
    btnAutoCollect = w.FindCtrl<LeftTimeBtn>("Root/Right/flyBtnRoot/btnAutoCollect");
    mProfitBtn = w.FindCtrl<ProfitBtn>("Root/Right/flyBtnRoot/mProfitBtn");
}

void MainFlyBtnView::InitMsg() {
    AddClick(btnBoost, this, &MainFlyBtnView::OnBoost);
    AddClick(btnCoins, this, &MainFlyBtnView::OnCoins);
    AddClick(btnProfit, this, &MainFlyBtnView::OnProfit);
    AddClick(btnAutoCollect, this, &MainFlyBtnView::OnAutoCollect);
    // Messages are registered whether or not the buttons were found; the handlers test the
    // pointers themselves.
    Tallow::Send::RegisterMsg(Tallow::SendType::ShowFlyBtn, this, &MainFlyBtnView::OnShowFlyBtn);
    Tallow::Send::RegisterMsg(Tallow::SendType::SpeedBoostOpen, this, &MainFlyBtnView::OnSpeedBoostOpen);
    Tallow::Send::RegisterMsg(Tallow::SendType::BuffChange, this, &MainFlyBtnView::OnBuffChange);
    Tallow::Send::RegisterMsg(Tallow::SendType::AutoCollectOpen, this, &MainFlyBtnView::OnAutoCollectOpen);
}

void MainFlyBtnView::ClearMsg() {
    RemoveClick(btnBoost, this, &MainFlyBtnView::OnBoost);
    RemoveClick(btnCoins, this, &MainFlyBtnView::OnCoins);
    RemoveClick(btnProfit, this, &MainFlyBtnView::OnProfit);
    RemoveClick(btnAutoCollect, this, &MainFlyBtnView::OnAutoCollect);
    Tallow::Send::UnregisterMsg(Tallow::SendType::ShowFlyBtn, this, &MainFlyBtnView::OnShowFlyBtn);
    Tallow::Send::UnregisterMsg(Tallow::SendType::SpeedBoostOpen, this, &MainFlyBtnView::OnSpeedBoostOpen);
    Tallow::Send::UnregisterMsg(Tallow::SendType::BuffChange, this, &MainFlyBtnView::OnBuffChange);
    Tallow::Send::UnregisterMsg(Tallow::SendType::AutoCollectOpen, this, &MainFlyBtnView::OnAutoCollectOpen);
}

// Safe to call with no manager: each time then reads 0.
void MainFlyBtnView::RefreshFlyBtns() {
    if (btnCoins) btnCoins->SetLeftTime(LeftTime(FlyRewardType::Coin));
    if (btnBoost) btnBoost->SetLeftTime(LeftTime(FlyRewardType::Boost));
    if (btnAutoCollect) btnAutoCollect->SetLeftTime(LeftTime(FlyRewardType::AutoCollect));
    if (btnProfit) btnProfit->SetLeftTime(LeftTime(FlyRewardType::Profit));
    if (mProfitBtn) mProfitBtn->RefreshView();
}

void MainFlyBtnView::OnBoost() { BuyByAdvert(FlyRewardType::Boost, CommonAdType::CommonAD_Fly_Boost); }
void MainFlyBtnView::OnProfit() { BuyByAdvert(FlyRewardType::Profit, CommonAdType::CommonAD_Fly_Profit); }
void MainFlyBtnView::OnAutoCollect() { BuyByAdvert(FlyRewardType::AutoCollect, CommonAdType::CommonAD_Fly_AutoCollect); }
// No advert is requested here and the offer is not closed; both are left to the reward window.
void MainFlyBtnView::OnCoins() { FlyRewardWindow::Show(FlyRewardType::Coin); }

void MainFlyBtnView::OnShowFlyBtn(const std::vector<std::any>&) { RefreshFlyBtns(); }
void MainFlyBtnView::OnSpeedBoostOpen(const std::vector<std::any>& args) { OnBuff(btnBoost, args); }
// BuffChange drives the profit button, while boost and auto-collect have messages of their own.
void MainFlyBtnView::OnBuffChange(const std::vector<std::any>& args) { OnBuff(btnProfit, args); }
void MainFlyBtnView::OnAutoCollectOpen(const std::vector<std::any>& args) { OnBuff(btnAutoCollect, args); }

// A start hides just the one button and leaves the other offers as they are. If the button is
// missing or no start is reported, all of them are refreshed from the manager.
void MainFlyBtnView::OnBuff(LeftTimeBtn* btn, const std::vector<std::any>& args) {
    if (btn && BuffStarted(args)) btn->gameObject()->SetActive(false);
    else RefreshFlyBtns();
    // Needed for the branch that only hides a button, as RefreshFlyBtns already updates the profit
    // offer.
    if (mProfitBtn) mProfitBtn->RefreshView();
}

} // namespace Kiln
