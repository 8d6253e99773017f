#pragma once

#include "platform/motion/Easing.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

enum class LoopType { Restart, Yoyo };

// One timed change of a value. The value itself is reached through callbacks
// (capture the start when the tween begins, apply an eased fraction), so the
// same runner drives transforms, alphas, camera sizes and plain numbers.
// Setters return the tween so that a view can chain them right after creation;
// they are meant for before the first update.
class Tween {
public:
    using StartFn = std::function<void()>;
    using ApplyFn = std::function<void(float easedFrac)>;
    using CallbackFn = std::function<void()>;
    // Polled before every step; a tween whose target reports false dies
    // quietly (no completion), so a callback never runs on a destroyed object.
    using AliveFn = std::function<bool()>;
    // Polled before every step too; while it reports true the tween stands
    // still (its object is held), without losing any of its time.
    using HeldFn = std::function<bool()>;

    Tween(float durationSecs, StartFn onStart, ApplyFn apply);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float secs);
    // loops: 1 plays once, -1 forever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on real frame time, so they keep moving while the
    // game is paused with a time scale of 0 (window animations).
    Tween& SetUnscaledTime(bool unscaled);
    Tween& OnComplete(CallbackFn callback);
    // Identity for kill-by-target; never dereferenced.
    Tween& SetTarget(const void* target);
    Tween& SetAlive(AliveFn alive);
    Tween& SetHeld(HeldFn held);

    // Stops the tween. With complete, the value jumps to where the tween would
    // have ended and the completion callback runs (once, as ever).
    void Kill(bool complete = false);
    void Pause() { mPaused = true; }
    void Play() { mPaused = false; }

    bool IsActive() const { return !mKilled; }
    bool IsComplete() const { return mCompleted; }
    bool IsPlaying() const { return !mKilled && !mPaused; }
    bool IsUnscaled() const { return mUnscaled; }
    const void* Target() const { return mTarget; }
    float DurationSecs() const { return mDuration; }
    long long CompletedLoops() const { return mLoopIndex; }

    // Moves the tween on by dt seconds of its own clock; false once it is
    // finished or killed. Called by the runner.
    bool Advance(float dt);

private:
    void Begin();
    void ApplyAt(long long loopIndex, float linearFrac);
    void Finish();

    float mDuration;
    StartFn mOnStart;
    ApplyFn mApply;
    CallbackFn mOnComplete;
    AliveFn mAlive;
    HeldFn mHeld;
    const void* mTarget = nullptr;
    Ease mEase = Easing::kDefault;
    LoopType mLoopType = LoopType::Restart;
    int mLoops = 1;
    long long mLoopIndex = 0;
    float mDelayLeft = 0.0f;
    float mElapsedInLoop = 0.0f;
    bool mUnscaled = false;
    bool mStarted = false;
    bool mPaused = false;
    bool mKilled = false;
    bool mCompleted = false;
};

} // namespace Engine
