/*
 * Shows a guide tip and, on OK, opens the window it points to. OpenWindow holds the tip, OnPreOpen
 * fills the text, icon and button caption from its guide row, and OnOK maps the row's type to a
 * window name. The close button leaves without opening anything.
 */
#include "meta/tips/TipGuideWindow.h"

#include "data/DataMgr.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/tips/TipMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "refdata/tables/tips/RefTipGuide.h"

namespace Kiln {

// The names returned go straight to WindowMgr, so each must match a window known there. A type
// outside the cases gives an empty string, which OnOK takes as no destination.
std::string TipGuideWindow::TargetWindow(TipGuideType type) {
    switch (type) {
    case TipGuideType::Research: return "UpgradeV2Window";
    case TipGuideType::Achievement: return "AchievementV2Window";
    case TipGuideType::Mission: return "MissionV2Window";
    case TipGuideType::Shop: return "ShopV2Window";
    case TipGuideType::Spin: return "SpinWindow";
    }
    return {};
}

void TipGuideWindow::Show(const TipInfo& tip) {
    if (TipGuideWindow* w = Instance()) w->OpenWindow(tip);
}

void TipGuideWindow::OpenWindow(const TipInfo& tip) {
    // Held before opening, as OnPreOpen reads the tip back.
    HoldTip(tip);
    Tallow::WindowMgr::Instance()->OpenWindow("TipGuideWindow");
}

void TipGuideWindow::InitCtrl() {
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    imgIcon = FindCtrl<Engine::Image>("Root/BG/Icon/imgIcon");
    txtDesc = FindCtrl<Engine::Text>("Root/BG/txtDesc");
    btnOK = FindCtrl<Tallow::KyButton>("Root/BG/btnOK");
    txtBtn = FindCtrl<Engine::Text>("Root/BG/btnOK/txtBtn");
}

void TipGuideWindow::InitMsg() {
    if (btnOK) btnOK->onClick().Add(this, &TipGuideWindow::OnOK);
    if (btnClose) btnClose->onClick().Add(this, &TipGuideWindow::OnCloseClick);
}

void TipGuideWindow::ClearMsg() {
    if (btnOK) btnOK->onClick().Remove(this, &TipGuideWindow::OnOK);
    if (btnClose) btnClose->onClick().Remove(this, &TipGuideWindow::OnCloseClick);
}

void TipGuideWindow::OnPreOpen() {
    const TipInfo* tip = Tip();
    const RefTipGuide* guide = tip ? tip->Guide() : nullptr;
    // Without a guide row the controls keep their former content.
    if (!guide) return;
    Tallow::Util::SetText(txtDesc, guide->Desc);
    if (imgIcon) imgIcon->sprite = DataMgr::Instance()->ProjectResPath("Icons/" + guide->TitleIconStr);
    // This picks only the caption; the destination comes from TargetWindow, so a new guide type
    // has to be considered in both.
    const bool go = guide->TipGuideType == TipGuideType::Research || guide->TipGuideType == TipGuideType::Shop ||
                    guide->TipGuideType == TipGuideType::Spin;
    Tallow::Util::SetText(txtBtn, go ? "Tip_GO" : "OK");
}

void TipGuideWindow::OnOK() {
    const TipInfo* tip = Tip();
    const RefTipGuide* guide = tip ? tip->Guide() : nullptr;
    // No tip or no guide row yields an empty name, and OK then just closes the window.
    const std::string target = guide ? TargetWindow(guide->TipGuideType) : std::string();
    if (!target.empty()) Tallow::WindowMgr::Instance()->OpenWindow(target);
    CloseWindow();
}

void TipGuideWindow::OnCloseClick() { CloseWindow(); }

} // namespace Kiln
