/*
 * Runs the toast as a timer followed by a fade. ShowTip sets the text and opens the window,
 * LogicUpdate adds up frame time until closeTime and then starts CoClose, which lowers the alpha
 * and closes the window. coDelay ties them together: while it runs, the timer and clicks do
 * nothing.
 */
#include "meta/messages/MsgTipWindow.h"

#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Kiln {

void MsgTipWindow::ShowTip(const std::string& titleStr) {
    MsgTipWindow* w = Instance();
    if (!w) return; // the window manager has logged why
    Tallow::Util::SetText(w->txtTitle, titleStr);
    OpenWindow();
}

void MsgTipWindow::InitCtrl() {
    txtTitle = FindCtrl<Engine::Text>("Root/BG/txtTitle");
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG");
}

void MsgTipWindow::InitMsg() {
    if (btnClose) btnClose->onClick().Add(this, &MsgTipWindow::OnCloseClick);
}

void MsgTipWindow::ClearMsg() {
    if (btnClose) btnClose->onClick().Remove(this, &MsgTipWindow::OnCloseClick);
}

void MsgTipWindow::OnPreOpen() { curTime = 0.0f; }

void MsgTipWindow::OnOpen() {
    // A fade left running would keep lowering the alpha and then close the window that has just
    // opened.
    if (coDelay.IsRunning()) StopRoutine(coDelay);
    coDelay = {};
    if (canvasGroup) canvasGroup->alpha = 1.0f;
}

void MsgTipWindow::LogicUpdate() {
    if (coDelay.IsRunning()) return;
    curTime += Engine::Time::deltaTime();
    if (curTime < closeTime) return;
    curTime = 0.0f;
    coDelay = StartRoutine(CoClose());
}

void MsgTipWindow::OnCloseClick() {
    if (coDelay.IsRunning()) return;
    // A click just runs the timer out; the next LogicUpdate starts the fade, so CoClose is started
    // from one place.
    curTime = closeTime;
}

Engine::Routine MsgTipWindow::CoClose() {
    // The fade is the closing animation; the window closes when it is done.
    const float start = Engine::Time::time();
    while (Engine::Time::time() - start < kClosingSecs) {
        // Alpha falls in a straight line: 0.125 s into the 0.5 s fade it is 1 - 0.25 = 0.75.
        if (canvasGroup) canvasGroup->alpha = 1.0f - (Engine::Time::time() - start) / kClosingSecs;
        co_await Engine::NextFrame{};
    }
    CloseWindow();
}

} // namespace Kiln
