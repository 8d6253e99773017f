/*
 * Wires the shop window: its two buttons and one item group for each of two item types. The groups
 * are registered for the window's lifecycle, and their own OnPreOpen fills them.
 */
#include "meta/shop/ShopV2Window.h"

#include "framework/ui/KyButton.h"
#include "framework/ui/WindowMgr.h"
#include "meta/shop/ShopBaseGroupView.h"
#include "platform/Log.h"

namespace Kiln {

void ShopV2Window::InitCtrl() {
    btnClose = FindCtrl<Tallow::KyButton>("Root/BG/btnClose");
    btnWheel = FindCtrl<Tallow::KyButton>("Root/BG/btnWheel");
    mTimeGroup = FindCtrl<ShopBaseGroupView>("Root/BG/mTimeGroup");
    mBoostGroup = FindCtrl<ShopBaseGroupView>("Root/BG/mBoostGroup");
    for (auto [group, type] : {std::pair{mTimeGroup, ItemType::TimeWarp}, std::pair{mBoostGroup, ItemType::Boost}}) {
        if (!group) continue;
        // The type must be set before the group opens; left at its default, the boost group would
        // list time warps.
        group->mItemType = type;
        group->InitCtrl();
        RegLifecyle(group);
    }
}

void ShopV2Window::InitMsg() {
    if (btnClose) btnClose->onClick().Add(this, &ShopV2Window::OnCloseClick);
    if (btnWheel) btnWheel->onClick().Add(this, &ShopV2Window::OnWheel);
}

// Mirrors InitMsg, so that opening the window again does not leave two listeners on a button.
void ShopV2Window::ClearMsg() {
    if (btnClose) btnClose->onClick().Remove(this, &ShopV2Window::OnCloseClick);
    if (btnWheel) btnWheel->onClick().Remove(this, &ShopV2Window::OnWheel);
}

void ShopV2Window::OnCloseClick() {
    Engine::Log::Info("OnCloseClick");
    CloseWindow();
}

void ShopV2Window::OnWheel() { Tallow::WindowMgr::Instance()->OpenWindow("SpinWindow"); }

} // namespace Kiln
