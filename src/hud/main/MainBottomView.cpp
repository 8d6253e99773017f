/*
 * Fills the bottom controls from the current factory and carries out their clicks. Bind looks the
 * controls up by path and has to run before InitMsg, which skips any button that is still null;
 * ClearMsg removes the same handlers. Collecting and switching change the factory first and then
 * call the Refresh methods, which read the managers afresh and keep no copy of the amounts. The
 * feature buttons just open windows by name.
 */
#include "hud/main/MainBottomView.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "framework/ui/BaseWindow.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/missions/MissionMgr.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/missions/MissionMgr.h"
#include "platform/ui/Text.h"

namespace Kiln {

namespace {

// Callers have to test the result: it is null until the factory manager exists.
FactoryInfo* Current() { return FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance()->CurFactoryInfo() : nullptr; }

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the button's whole object on or off, which also decides whether its key works on a
// desktop.
void SetActive(Tallow::KyButton* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

} // namespace

void MainBottomView::Bind(Tallow::BaseWindow& w) {
    btnPre = w.FindCtrl<Tallow::KyButton>("Root/Bottom/btnPre");
    btnNext = w.FindCtrl<Tallow::KyButton>("Root/Bottom/btnNext");
    NextRedPoint = w.gameObject()->Find("Root/Bottom/btnNext/NextRedPoint");
    btnShop = w.FindCtrl<Tallow::KyButton>("Root/Bottom/Bar/btnShop");
    btnLabs = w.FindCtrl<Tallow::KyButton>("Root/Bottom/Bar/btnLabs");
    btnAchievement = w.FindCtrl<Tallow::KyButton>("Root/Bottom/Bar/btnAchievement");
    goAchievementHint = w.gameObject()->Find("Root/Bottom/Bar/btnAchievement/goAchievementHint");
    btnMission = w.FindCtrl<Tallow::KyButton>("Root/Bottom/Bar/btnMission");
    goMissionHint = w.gameObject()->Find("Root/Bottom/Bar/btnMission/goMissionHint");
    btnCollect = w.FindCtrl<Tallow::KyButton>("Root/Bottom/btnCollect");
    txtAmount = w.FindCtrl<Engine::Text>("Root/Bottom/btnCollect/txtAmount");
    txtIncome = w.FindCtrl<Engine::Text>("Root/Bottom/txtIncome");
    mCollectEffect = w.gameObject()->Find("Root/Bottom/btnCollect/mCollectEffect");
    mGoFinger = w.gameObject()->Find("Root/Bottom/btnCollect/mGoFinger");
}

// Each handler added here needs its match in ClearMsg, with the same object and method, or it
// stays registered after the view stops listening.
void MainBottomView::InitMsg() {
    if (btnCollect) btnCollect->onClick().Add(this, &MainBottomView::OnCollect);
    if (btnPre) btnPre->onClick().Add(this, &MainBottomView::OnPre);
    if (btnNext) btnNext->onClick().Add(this, &MainBottomView::OnNext);
    if (btnShop) btnShop->onClick().Add(this, &MainBottomView::OnShop);
    if (btnLabs) btnLabs->onClick().Add(this, &MainBottomView::OnLabs);
    if (btnAchievement) btnAchievement->onClick().Add(this, &MainBottomView::OnAchievement);
    if (btnMission) btnMission->onClick().Add(this, &MainBottomView::OnMission);
}

void MainBottomView::ClearMsg() {
    if (btnCollect) btnCollect->onClick().Remove(this, &MainBottomView::OnCollect);
    if (btnPre) btnPre->onClick().Remove(this, &MainBottomView::OnPre);
    if (btnNext) btnNext->onClick().Remove(this, &MainBottomView::OnNext);
    if (btnShop) btnShop->onClick().Remove(this, &MainBottomView::OnShop);
    if (btnLabs) btnLabs->onClick().Remove(this, &MainBottomView::OnLabs);
    if (btnAchievement) btnAchievement->onClick().Remove(this, &MainBottomView::OnAchievement);
    if (btnMission) btnMission->onClick().Remove(this, &MainBottomView::OnMission);
}

void MainBottomView::RefreshGuide() {
    FactoryInfo* f = Current();
    // The finger shows at guide level 2 alone, once the pile reaches kFingerMinPile: 19.5 hides
    // it, 20 shows it, and at level 3 even a pile of 500 does not. The factory is tested before
    // its pile is read.
    const bool show = DataMgr::Instance()->mGuideLevel() == 2 && f && f->mKeyCoin.Val() >= kFingerMinPile;
    SetActive(mGoFinger, show);
}

void MainBottomView::RefreshCoin() {
    FactoryInfo* f = Current();
    // Without a factory both texts keep what they last showed.
    if (!f) return;
    Tallow::Util::SetText(txtAmount, "{0}", FrameworkUtil::ShortStr(f->mKeyCoin.Val()));
    Tallow::Util::SetText(txtIncome, "{0}/S", FrameworkUtil::ShortStr(f->mIncomePerSec()));
}

void MainBottomView::RefreshWorldBtn() {
    if (!FactoryDataMgr::HasInstance()) return;
    FactoryDataMgr* model = FactoryDataMgr::Instance();
    SetActive(btnPre, model->IsShowPre());
    const bool next = model->IsShowNext();
    SetActive(btnNext, next);
    // Switched off first, so the dot goes out as soon as one of the conditions below no longer
    // holds.
    SetActive(NextRedPoint, false);
    FactoryInfo* cur = model->CurFactoryInfo();
    FactoryInfo* nextInfo = model->NextFactoryInfo();
    // The dot says the next factory can be unlocked now: its switch is shown, it is still locked,
    // the current one is completed and the coins cover the cost. The cost is asked for by id, the
    // current id plus one. If it is 500, a balance of 500 lights the dot and 499 does not.
    if (next && cur && nextInfo && !nextInfo->mIsUnlock() && cur->mIsCompleted() &&
        CoinMgr::Instance()->mCoin() >= model->UnlockCost(model->CurFacID() + 1))
        SetActive(NextRedPoint, true);
}

void MainBottomView::RefreshHint() {
    // The tests run left to right, so neither manager is asked for anything before it is known to
    // exist. The count belongs to the current factory, which is why both switch handlers refresh
    // the hints.
    const bool achievements = AchievementMgr::IsEnabled && AchievementMgr::HasInstance() && FactoryDataMgr::HasInstance() &&
                              AchievementMgr::Instance()->GetCanCompleteCount(FactoryDataMgr::Instance()->CurFacID()) > 0;
    SetActive(goAchievementHint, achievements);
    // Missions are counted as a whole, not for one factory.
    SetActive(goMissionHint, MissionMgr::IsEnabled && MissionMgr::HasInstance() && MissionMgr::Instance()->CompleteCount > 0);
}

void MainBottomView::OnCollect() {
    FactoryInfo* f = Current();
    if (!f) return;
    // The return value is the amount collected, and it decides whether there is anything to
    // celebrate.
    const double got = f->CollectCoin();
    if (got > 0.0) {
        if (mCollectEffect) {
            // Restarted so a burst plays on every collect.
            mCollectEffect->SetActive(false);
            mCollectEffect->SetActive(true);
        }
        DataMgr::Instance()->PlaySound("Sound/collect");
    }
    // Refreshed even when nothing was collected; the finger follows the pile, so it is checked
    // again once the pile has been emptied into the balance.
    RefreshCoin();
    RefreshGuide();
}

void MainBottomView::OnPre() {
    // False steps to the previous factory and true to the next. The step comes before the
    // refreshes, which read the current factory and would otherwise show the old one.
    if (FactoryDataMgr::HasInstance()) FactoryDataMgr::Instance()->NextFactor(false);
    RefreshWorldBtn();
    RefreshCoin();
    RefreshHint();
}

void MainBottomView::OnNext() {
    if (FactoryDataMgr::HasInstance()) FactoryDataMgr::Instance()->NextFactor(true);
    RefreshWorldBtn();
    RefreshCoin();
    RefreshHint();
}

void MainBottomView::OnShop() { Tallow::WindowMgr::Instance()->OpenWindow("ShopV2Window"); }
void MainBottomView::OnLabs() { Tallow::WindowMgr::Instance()->OpenWindow("UpgradeV2Window"); }
void MainBottomView::OnAchievement() { Tallow::WindowMgr::Instance()->OpenWindow("AchievementV2Window"); }
void MainBottomView::OnMission() { Tallow::WindowMgr::Instance()->OpenWindow("MissionV2Window"); }

} // namespace Kiln
