/*
 * Shows the news record of a pending tip. Show passes the tip to OpenWindow, which keeps only its
 * id; OnPreOpen looks the tip up by that id and writes its texts, and closing releases it.
 */
#include "meta/tips/TipNewsWindow.h"

#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "framework/util/Util.h"
#include "meta/tips/TipMgr.h"
#include "platform/ui/Text.h"
#include "refdata/tables/tips/RefTipNew.h"

namespace Kiln {

void TipNewsWindow::Show(const TipInfo& tip) {
    if (TipNewsWindow* w = Instance()) w->OpenWindow(tip);
}

void TipNewsWindow::OpenWindow(const TipInfo& tip) {
    // Must come before the window opens, because OnPreOpen reads the tip through the held id.
    HoldTip(tip);
    Tallow::WindowMgr::Instance()->OpenWindow("TipNewsWindow");
}

void TipNewsWindow::InitCtrl() {
    txtNewsTitle = FindCtrl<Engine::Text>("Root/BG/Paper/txtNewsTitle");
    txtNewsDesc = FindCtrl<Engine::Text>("Root/BG/Paper/txtNewsDesc");
    btnOK = FindCtrl<Tallow::KyButton>("Root/BG/btnOK");
}

void TipNewsWindow::InitMsg() {
    if (btnOK) btnOK->onClick().Add(this, &TipNewsWindow::OnOK);
}

void TipNewsWindow::ClearMsg() {
    if (btnOK) btnOK->onClick().Remove(this, &TipNewsWindow::OnOK);
}

void TipNewsWindow::OnPreOpen() {
    const TipInfo* tip = Tip();
    const RefTipNew* news = tip ? tip->News() : nullptr;
    // With the tip released or of another kind, the texts stay as they were.
    if (!news) return;
    Tallow::Util::SetText(txtNewsTitle, news->Title);
    Tallow::Util::SetText(txtNewsDesc, news->Desc);
}

} // namespace Kiln
