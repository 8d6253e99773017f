#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "platform/ads/IAdScreen.h"
#include "platform/routine/RoutineHandle.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The simulated network's advert: a full-screen page that counts its
// seconds down before its close button (closeBtn) appears, so it cannot be
// closed early. Closing after the countdown reports the advert watched.
class AdScreenWindow final : public Tallow::BaseWindowWrapper<AdScreenWindow>, public Engine::IAdScreen {
public:
    Engine::Text* textUI = nullptr;
    Engine::Text* timeTextUI = nullptr;
    Tallow::KyButton* closeBtn = nullptr;
    int mSecsLeft = 0;
    Engine::AdKind mKind = Engine::AdKind::Rewarded;

    // The screen of the running game, attached to the simulated network.
    static void Attach();

    void ShowAdvert(Engine::AdKind kind, int countdownSecs, std::function<void(bool)> done) override;
    bool IsShowing() const override { return hasOpen; }

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnDestroy() override;

private:
    void OnCloseClick();
    Engine::Routine CoCountdown();

    std::function<void(bool)> mCallback;
    Engine::RoutineHandle mCountdown;
};

} // namespace Kiln
