/*
 * Gathers frame time while enabled and runs the action when the period is reached.
 */
#include "framework/reactive/CountDown.h"

#include "platform/Time.h"

#include <utility>

namespace Tallow {

CountDown::CountDown(float target, std::function<void()> action, std::string name)
    : mTargetTime(target), mAction(std::move(action)), mName(std::move(name)) {}

void CountDown::Tick() {
    if (!mEnable) return;
    _mCurTime += Engine::Time::deltaTime();
    if (_mCurTime >= mTargetTime) {
        // Cleared before the action runs, so whatever the action does to this timer stands.
        _mCurTime = 0.0f;
        if (mAction) mAction();
    }
}

void CountDown::Reset() { _mCurTime = 0.0f; }

void CountDown::Pause() { mEnable = false; }

void CountDown::Resume() { mEnable = true; }

void CountDown::Stop() {
    _mCurTime = 0.0f;
    mEnable = false;
}

void CountDown::Begin() {
    _mCurTime = 0.0f;
    mEnable = true;
}

void CountDown::TryStart() {
    // A paused timer counts as not running, so it loses its elapsed time here; Resume keeps it.
    if (mEnable) return;
    Begin();
}

} // namespace Tallow
