#pragma once

#include "framework/ui/BaseWindowWrapper.h"
#include "platform/routine/RoutineHandle.h"

#include <string>

namespace Engine {
class Text;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

// The one-line toast every feature uses. It shows for closeTime seconds,
// then fades for kClosingSecs and closes; a second toast while it is open
// only replaces the text and keeps the running timing.
class MsgTipWindow final : public Tallow::BaseWindowWrapper<MsgTipWindow> {
public:
    static constexpr float kClosingSecs = 0.5f;

    Engine::Text* txtTitle = nullptr;
    Tallow::KyButton* btnClose = nullptr;
    float curTime = 0.0f;
    float closeTime = 1.5f;
    Engine::RoutineHandle coDelay;

    // The text is a term key or a fixed text; both go through the terms.
    static void ShowTip(const std::string& titleStr);

    // Whether the closing fade has started.
    bool IsClosing() const { return coDelay.IsRunning(); }

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void LogicUpdate() override;

private:
    void OnCloseClick();
    Engine::Routine CoClose();
};

} // namespace Kiln
