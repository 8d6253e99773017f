/*
 * Turns key presses into the actions of the bottom view's buttons and of the window manager.
 * Handle runs Escape and F1 first, then stops if a window blocks the world, so the collect and
 * switch keys cannot act behind it.
 */
#include "hud/keys/DesktopKeys.h"

#include "framework/ui/BaseWindow.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowInfo.h"
#include "framework/ui/WindowMgr.h"
#include "hud/main/MainBottomView.h"
#include "meta/messages/MsgTipWindow.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Kiln {

namespace {

// The keys call the handlers directly and bypass the button, so this test keeps a hidden or
// disabled button from acting. A hidden parent counts too.
bool Shown(Tallow::KyButton* b) { return b && b->gameObject()->activeInHierarchy() && b->interactable; }

} // namespace

bool DesktopKeys::CloseTopmost() {
    Tallow::WindowMgr* mgr = Tallow::WindowMgr::Instance();
    for (auto it = mgr->mOpenWinNames.rbegin(); it != mgr->mOpenWinNames.rend(); ++it) {
        // Copied because closing the window may change the list the name comes from.
        const std::string name = *it;
        // The search ends here, so a modal window opened earlier, beneath one of these screens,
        // stays open as well.
        if (name == "AdScreenWindow" || name == "LoadingWindow") return false;
        Tallow::BaseWindow* w = mgr->GetWindow(name);
        // Windows of other types are passed over and the search goes on to older ones.
        if (!w || w->windowInfo()->windowType != Tallow::WindowType::Modal) continue;
        mgr->CloseWindow(name);
        return true;
    }
    return false;
}

void DesktopKeys::Handle(MainBottomView& bottom) {
    const Engine::Input& in = Engine::Input::Instance();
    if (in.KeyPressed(Engine::Key::Escape)) CloseTopmost();
    if (in.KeyPressed(Engine::Key::F1)) MsgTipWindow::ShowTip("Keys_Body");
    // The world keys act only while no window blocks the world.
    if (Tallow::WindowMgr::Instance()->mBlockCtrl()) return;
    if (in.KeyPressed(Engine::Key::Space) && Shown(bottom.btnCollect)) bottom.OnCollect();
    if (in.KeyPressed(Engine::Key::Left) && Shown(bottom.btnPre)) bottom.OnPre();
    if (in.KeyPressed(Engine::Key::Right) && Shown(bottom.btnNext)) bottom.OnNext();
}

} // namespace Kiln
