#pragma once

#include <functional>
#include <string>

namespace Tallow {

// A repeating timer on scaled frame time, moved only by its owner's Tick().
// It fires at most once per tick; the overshoot past the period is dropped,
// so a period of 1 s ticked in 0.6 s steps fires every second tick.
class CountDown {
public:
    CountDown(float target, std::function<void()> action, std::string name);

    void Tick();
    void Reset();
    void Pause();
    void Resume();
    void Stop();
    void Begin();
    // Starts from zero only when not already running.
    void TryStart();

    bool mEnable = true;
    float _mCurTime = 0.0f; // seconds since the last firing or reset
    float mTargetTime = 0.0f; // period, seconds
    std::function<void()> mAction;
    std::string mName; // diagnostics only
};

} // namespace Tallow
