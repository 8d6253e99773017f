/*
 * Shows the reward of a claimed achievement and asks for an interstitial once the player confirms.
 * ShowComplete fills the text before opening the window, so the window never opens with an older
 * reward.
 */
#include "meta/achievements/AchievementCompleteWindow.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "platform/ui/Text.h"
#include "meta/achievements/AchievementData.h"
#include "refdata/tables/achievements/RefAchievement.h"

namespace Kiln {

void AchievementCompleteWindow::ShowComplete(const AchievementData& data) {
    // Without a window instance the call does nothing.
    AchievementCompleteWindow* w = Instance();
    if (!w) return;
    Tallow::Util::SetText(w->txtTip, w->mTipFormat, data.mRefAchievement->FactoryID,
                          Tallow::Util::PercentStr(data.mRefAchievement->Profit));
    OpenWindow();
}

void AchievementCompleteWindow::InitCtrl() {
    txtTip = FindCtrl<Engine::Text>("Root/BG/txtTip");
    btnOK = FindCtrl<Tallow::KyButton>("Root/BG/btnOK");
}

void AchievementCompleteWindow::InitMsg() {
    if (btnOK) btnOK->onClick().Add(this, &AchievementCompleteWindow::OnOK);
}

void AchievementCompleteWindow::ClearMsg() {
    // Must name the same object and method as InitMsg, or the listener would stay attached.
    if (btnOK) btnOK->onClick().Remove(this, &AchievementCompleteWindow::OnOK);
}

void AchievementCompleteWindow::OnOK() {
    CloseWindow();
    DataMgr::Instance()->ShowIntertitialAd();
}

} // namespace Kiln
