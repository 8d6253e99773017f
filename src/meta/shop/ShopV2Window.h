#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Tallow {
class KyButton;
}

namespace Kiln {

class ShopBaseGroupView;

// The diamond shop: time warps and profit boosts, and the way to the
// reward wheel.
class ShopV2Window final : public Tallow::BaseWindowWrapper<ShopV2Window> {
public:
    Tallow::KyButton* btnClose = nullptr;
    Tallow::KyButton* btnWheel = nullptr;
    ShopBaseGroupView* mTimeGroup = nullptr;
    ShopBaseGroupView* mBoostGroup = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnCloseClick();
    void OnWheel();
};

} // namespace Kiln
