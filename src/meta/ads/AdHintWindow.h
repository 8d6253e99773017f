#pragma once

#include "framework/ui/BaseWindowWrapper.h"

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The coin gift the pacing offers: ten seconds of base income, taken when
// the window opens. Claiming plays an interstitial and pays the coins
// whether or not one is shown.
class AdHintWindow final : public Tallow::BaseWindowWrapper<AdHintWindow> {
public:
    static constexpr double kGiftSecs = 10.0;
    static constexpr int kFlyCount = 10;

    double mRewardVal = 0.0;
    Engine::Text* mTxtReward = nullptr;
    Tallow::KyButton* mBtnClaim = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnClaim();
};

} // namespace Kiln
