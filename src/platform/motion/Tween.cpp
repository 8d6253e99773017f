/*
 * Runs one tween's clock and turns elapsed time into eased fractions for the apply callback.
 * Advance goes through the alive check, pause or hold, delay, start and loops in that order, and
 * Finish ends the last loop; Kill can jump to that same end early. mKilled marks finished as well
 * as stopped tweens, and once it is set Advance and Kill do nothing more.
 */
#include "platform/motion/Tween.h"

#include <cmath>
#include <utility>

namespace Engine {

Tween::Tween(float durationSecs, StartFn onStart, ApplyFn apply)
    : mDuration(durationSecs > 0.0f ? durationSecs : 0.0f),
      mOnStart(std::move(onStart)),
      mApply(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::SetDelay(float secs) {
    mDelayLeft = secs > 0.0f ? secs : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    mLoops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    mLoopType = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    mUnscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(CallbackFn callback) {
    mOnComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    mTarget = target;
    return *this;
}

Tween& Tween::SetHeld(HeldFn held) {
    mHeld = std::move(held);
    return *this;
}

Tween& Tween::SetAlive(AliveFn alive) {
    mAlive = std::move(alive);
    return *this;
}

void Tween::Begin() {
    if (mStarted) return;
    // Set before the callback, so a completing Kill from inside it does not start the tween twice.
    mStarted = true;
    if (mOnStart) mOnStart();
}

void Tween::ApplyAt(long long loopIndex, float linearFrac) {
    bool backwards = mLoopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    // Mirrored before easing, so a backward loop retraces the same curve: loop 1 of a yoyo at 0.25
    // evaluates the ease at 0.75.
    float frac = backwards ? 1.0f - linearFrac : linearFrac;
    if (mApply) mApply(Easing::Evaluate(mEase, frac));
}

void Tween::Finish() {
    mCompleted = true;
    mKilled = true;
    // Moved out first: the callback may start a new tween on the same target
    // or drop the last reference to this one.
    CallbackFn done = std::move(mOnComplete);
    mOnComplete = nullptr;
    if (done) done();
}

void Tween::Kill(bool complete) {
    if (mKilled) return;
    if (!complete) {
        mKilled = true;
        return;
    }
    if (mLoops < 0) {
        // A tween that loops forever has no end to jump to; it stops where
        // its current loop ends.
        mLoops = mLoopIndex + 1;
    }
    // A tween killed during its delay has not started yet, and its start callback must run before
    // a value is applied.
    Begin();
    ApplyAt(mLoops - 1, 1.0f);
    Finish();
}

bool Tween::Advance(float dt) {
    if (mKilled) return false;
    if (mAlive && !mAlive()) {
        mKilled = true;
        return false;
    }
    if (mPaused || (mHeld && mHeld())) return true;
    if (dt < 0.0f) dt = 0.0f;
    if (mDelayLeft > 0.0f) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0.0f) return true;
        // The overshoot goes into the first loop: 0.1 s of delay left and a step of 0.25 s leave
        // 0.15 s.
        dt = -mDelayLeft;
        mDelayLeft = 0.0f;
    }
    Begin();
    if (mKilled) return false; // the start callback may kill it

    if (mDuration <= 0.0f) {
        if (mLoops < 0) {
            ApplyAt(0, 1.0f);
            return true;
        }
        ApplyAt(mLoops - 1, 1.0f);
        mLoopIndex = mLoops - 1;
        Finish();
        return false;
    }

    mElapsedInLoop += dt;
    if (mElapsedInLoop >= mDuration) {
        // A long frame may cover several loops at once.
        auto whole = static_cast<long long>(std::floor(mElapsedInLoop / mDuration));
        // With 3 loops of 0.5 s, a first step of 1.2 s covers 2 whole loops and goes on in loop 2
        // at 0.4; 1.6 s covers 3 and finishes.
        if (mLoops >= 0 && mLoopIndex + whole >= mLoops) {
            mLoopIndex = mLoops - 1;
            ApplyAt(mLoopIndex, 1.0f);
            Finish();
            return false;
        }
        mElapsedInLoop -= static_cast<float>(whole) * mDuration;
        if (mElapsedInLoop < 0.0f) mElapsedInLoop = 0.0f;
        mLoopIndex += whole;
    }
    ApplyAt(mLoopIndex, mElapsedInLoop / mDuration);
    return !mKilled;
}

} // namespace Engine
