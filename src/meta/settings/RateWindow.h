#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The prompt asking the player to rate the game: yes starts the store's
// rating flow, no only closes. Neither answer is stored.
class RateWindow final : public Tallow::BaseWindowWrapper<RateWindow> {
public:
    Tallow::KyButton* btnYes = nullptr;
    Tallow::KyButton* btnNo = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnYes();
    void OnNo();
};

} // namespace Kiln
