#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <string>

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

class AchievementData;

// Tells the player what a claimed achievement pays: a lasting profit share
// of its factory. Closing it gives the advert layer its chance of an
// interstitial.
class AchievementCompleteWindow final : public Tallow::BaseWindowWrapper<AchievementCompleteWindow> {
public:
    std::string mTipFormat = "Reward: Factory {0} profit +{1}";
    Engine::Text* txtTip = nullptr;
    Tallow::KyButton* btnOK = nullptr;

    // Writes the achievement's reward and opens the window.
    static void ShowComplete(const AchievementData& data);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnOK();
};

} // namespace Kiln
