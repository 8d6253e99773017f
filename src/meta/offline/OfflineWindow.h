#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "meta/offline/OfflineOfferInfo.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// Opens on return after more than a minute away with the earnings of the
// time away: take them again twice for an advert, three times for
// diamonds, or close with the share already paid.
class OfflineWindow final : public Tallow::BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr int kFlyCount = 20;

    Tallow::KyButton* btnClose = nullptr;
    Tallow::KyButton* btnAD = nullptr;
    Tallow::KyButton* btnDiamond = nullptr;
    Engine::Text* txtCount = nullptr;
    Engine::Text* txtCost = nullptr;
    int diamondCost = 50;
    double reward = 0.0;

    // Nothing opens when the time away earned nothing.
    static void OpenWindow(int64_t offlineTime);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnCloseClick();
    void OnAD();
    void OnDiamond();
    void FlyCoins();
    OfflineOfferInfo Offer() const { return OfflineOfferInfo{reward, diamondCost}; }
};

} // namespace Kiln
