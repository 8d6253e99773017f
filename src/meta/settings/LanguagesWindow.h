#pragma once

#include "framework/core/Delegate.h"
#include "framework/ui/BaseWindowWrapper.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The enabled languages of the localization, one button each, every one
// written by its own name in its own script; the current one is marked.
// Picking one closes the list and switches the game's language at once.
class LanguagesWindow final : public Tallow::BaseWindowWrapper<LanguagesWindow> {
public:
    Tallow::KyButton* mBtnClose = nullptr;
    Engine::GameObject* mBtnContainer = nullptr;
    // Every button under the container, in hierarchy order.
    std::vector<Tallow::KyButton*> mBtns;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    // Switches to the index-th enabled language; an index outside the list
    // only closes the window.
    void OnClickLang(int index);

private:
    void OnBtnClose();

    std::vector<Tallow::Delegate<>> mBtnHandlers;
};

} // namespace Kiln
