/*
 * Hooks the loading screen to the LoadingProgress broadcast and unhooks it with the same pair of
 * arguments; the handler ignores its payload, so a report changes nothing on screen.
 */
#include "meta/messages/LoadingWindow.h"

#include "framework/send/Send.h"

namespace Kiln {

void LoadingWindow::InitMsg() { Tallow::Send::RegisterMsg(Tallow::SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress); }

void LoadingWindow::ClearMsg() {
    Tallow::Send::UnregisterMsg(Tallow::SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::OnLoadingProgress(const std::vector<std::any>&) {}

} // namespace Kiln
