/*
 * Plays a stand-alone advert page for the simulated network: open, count down, let the player
 * close, report back. ShowAdvert stores the callback and starts CoCountdown, which alone shows the
 * close button again. OnCloseClick then hands the result to the callback. mSecsLeft links the two,
 * as a click counts only once it has reached 0.
 */
#include "meta/ads/AdScreenWindow.h"

#include "framework/ui/KyButton.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ui/Text.h"

namespace Kiln {

void AdScreenWindow::Attach() {
    if (AdScreenWindow* w = Instance()) Engine::SimulatedAdNetwork::Instance().AttachScreen(w);
}

void AdScreenWindow::InitCtrl() {
    textUI = FindCtrl<Engine::Text>("Root/Panel/textUI");
    timeTextUI = FindCtrl<Engine::Text>("Root/Panel/timeTextUI");
    closeBtn = FindCtrl<Tallow::KyButton>("Root/closeBtn");
}

void AdScreenWindow::InitMsg() {
    if (closeBtn) closeBtn->onClick().Add(this, &AdScreenWindow::OnCloseClick);
}

void AdScreenWindow::ClearMsg() {
    if (closeBtn) closeBtn->onClick().Remove(this, &AdScreenWindow::OnCloseClick);
}

// Detaches only while the network still points at this window, so a screen attached later keeps
// its place and no pointer to a destroyed window stays behind.
void AdScreenWindow::OnDestroy() {
    if (Engine::SimulatedAdNetwork::Instance().Screen() == this) Engine::SimulatedAdNetwork::Instance().AttachScreen(nullptr);
    BaseWindowWrapper::OnDestroy();
}

void AdScreenWindow::ShowAdvert(Engine::AdKind kind, int countdownSecs, std::function<void(bool)> done) {
    // One advert at a time: a second request is answered with false at once and leaves the running
    // one's callback and countdown untouched.
    if (hasOpen) {
        Engine::Log::Info("activeSelf return ");
        if (done) done(false);
        return;
    }
    mCallback = std::move(done);
    mSecsLeft = countdownSecs;
    mKind = kind;
    Tallow::Util::SetText(textUI, kind == Engine::AdKind::Rewarded ? "Reward Ads!" : "Normal Ads!");
    OpenWindow();
    // Hidden before the routine starts, because a countdown of 0 goes straight to showing the
    // button.
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    mCountdown = StartRoutine(CoCountdown());
}

Engine::Routine AdScreenWindow::CoCountdown() {
    // Real seconds: an advert plays on whatever the game's time scale is.
    while (mSecsLeft > 0) {
        Tallow::Util::SetText(timeTextUI, "Ad_Countdown", mSecsLeft);
        co_await Engine::WaitSecondsRealtime{1.0f};
        --mSecsLeft;
    }
    Tallow::Util::SetText(timeTextUI, mKind == Engine::AdKind::Rewarded ? "Ad_Reward_Ready" : "Ad_Interstitial_Note");
    if (closeBtn) closeBtn->gameObject()->SetActive(true);
}

void AdScreenWindow::OnCloseClick() {
    // The button only shows after the countdown; a click that reaches it
    // earlier (a stale press) is no close.
    if (mSecsLeft > 0) return;
    Engine::Log::Info("OnCloseClick");
    // Moved out and emptied before the call, so a callback that starts another advert can store
    // its own without losing it here.
    auto callback = std::move(mCallback);
    mCallback = nullptr;
    CloseWindow();
    if (callback) callback(true);
}

} // namespace Kiln
