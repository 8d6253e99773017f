#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
class LGCoinOptChange;
} // namespace Tallow

namespace Kiln {

// The offer of a locked factory: its price and the button that builds it,
// usable once the player can pay. It stays open; the world closes it when
// the factory shown is unlocked.
class NewWorldWindow final : public Tallow::BaseWindowWrapper<NewWorldWindow> {
public:
    Tallow::KyButton* mBtnEnter = nullptr;
    Engine::Text* mTextCost = nullptr;

    static void OpenWindow(double unlockCost);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;

private:
    void RefreshEnter();
    void OnEnter();
    void OnCoinOptChange(const Tallow::LGCoinOptChange& evt);
    double mCost = 0.0;
};

} // namespace Kiln
