/*
 * Asks a yes/no question in one reused window. Show stores the texts and the answer callback, then
 * opens the window, whose OnPreOpen writes the texts into the controls. Both buttons clear the
 * callback before closing, so an answer runs at most once.
 */
#include "framework/ui/ConfirmWindow.h"

#include "framework/ui/KyButton.h"
#include "platform/ui/Text.h"

namespace Tallow {

void ConfirmWindow::Show(std::string title, std::string message, std::function<void()> onYes) {
    ConfirmWindow* w = Instance();
    if (!w) return; // GetWindow has logged why
    w->mTitle = std::move(title);
    w->mMessage = std::move(message);
    w->mOnYes = std::move(onYes);
    // DoOpen ignores a window that is already open, so the texts are rewritten directly. The new
    // question replaces the old one, whose callback is never run.
    if (w->hasOpen) {
        w->OnPreOpen();
        return;
    }
    OpenWindow();
}

void ConfirmWindow::InitCtrl() {
    txtTitle = FindCtrl<Engine::Text>(kTitlePath);
    txtMessage = FindCtrl<Engine::Text>(kMessagePath);
    btnYes = FindCtrl<KyButton>(kYesPath);
    btnNo = FindCtrl<KyButton>(kNoPath);
}

void ConfirmWindow::OnPreOpen() {
    if (txtTitle) txtTitle->text = mTitle;
    if (txtMessage) txtMessage->text = mMessage;
}

void ConfirmWindow::InitMsg() {
    if (btnYes) btnYes->onClick().Add(this, &ConfirmWindow::OnYes);
    if (btnNo) btnNo->onClick().Add(this, &ConfirmWindow::OnNo);
}

void ConfirmWindow::ClearMsg() {
    if (btnYes) btnYes->onClick().Remove(this, &ConfirmWindow::OnYes);
    if (btnNo) btnNo->onClick().Remove(this, &ConfirmWindow::OnNo);
}

void ConfirmWindow::OnYes() {
    // Taken before closing: the answer may open this window again.
    auto onYes = std::move(mOnYes);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    mOnYes = nullptr;
    CloseWindow();
    if (onYes) onYes();
}

void ConfirmWindow::OnNo() {
    mOnYes = nullptr;
    CloseWindow();
}

} // namespace Tallow
