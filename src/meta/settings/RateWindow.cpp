/*
 * Wires the two answers of the rating prompt: yes starts the rating flow through RateMgr and then
 * closes the window, no just closes it. InitMsg and ClearMsg must stay matched, one removal for
 * each added handler.
 */
#include "meta/settings/RateWindow.h"

#include "framework/ui/KyButton.h"
#include "meta/settings/RateMgr.h"

namespace Kiln {

void RateWindow::InitCtrl() {
    btnYes = FindCtrl<Tallow::KyButton>("Root/BG/btnYes");
    btnNo = FindCtrl<Tallow::KyButton>("Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    if (btnYes) btnYes->onClick().Add(this, &RateWindow::OnYes);
    if (btnNo) btnNo->onClick().Add(this, &RateWindow::OnNo);
}

void RateWindow::ClearMsg() {
    if (btnYes) btnYes->onClick().Remove(this, &RateWindow::OnYes);
    if (btnNo) btnNo->onClick().Remove(this, &RateWindow::OnNo);
}

void RateWindow::OnYes() {
    RateMgr::ShowRate();
    CloseWindow();
}

void RateWindow::OnNo() { CloseWindow(); }

} // namespace Kiln
