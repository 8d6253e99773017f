#include "platform/motion/AnimationPlayback.h"

#include "platform/motion/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationPlayback::Play(const AnimationClip* clip, float startSecs) {
    mClip = clip;
    mPasses = 0;
    mPlaying = clip != nullptr;
    float duration = clip ? clip->DurationSecs() : 0.0f;
    mTime = startSecs > 0.0f ? std::min(startSecs, duration) : 0.0f;
    ++mGeneration;
}

void AnimationPlayback::Stop() {
    mPlaying = false;
    ++mGeneration;
}

void AnimationPlayback::Fire(float from, float to, bool includeEnd, const EventSink& sink) {
    if (!sink) return;
    unsigned generation = mGeneration;
    for (const AnimationEvent& event : mClip->Events()) {
        if (event.timeSecs < from) continue;
        if (event.timeSecs > to || (!includeEnd && event.timeSecs == to)) break;
        sink(event);
        if (generation != mGeneration) return;
    }
}

void AnimationPlayback::Advance(float deltaSecs, const EventSink& sink) {
    if (!mPlaying || mClip == nullptr) return;
    float step = deltaSecs * mSpeed;
    if (!(step > 0.0f)) return;
    const unsigned generation = mGeneration;
    const float duration = mClip->DurationSecs();

    if (duration <= 0.0f) {
        // Nothing to play through: every event fires once, looping or not.
        Fire(0.0f, 0.0f, true, sink);
        if (generation == mGeneration && !mClip->IsLooping()) mPlaying = false;
        return;
    }

    if (!mClip->IsLooping()) {
        float end = mTime + step;
        bool reachesEnd = end >= duration;
        if (reachesEnd) end = duration;
        Fire(mTime, end, reachesEnd, sink);
        if (generation != mGeneration) return;
        mTime = end;
        if (reachesEnd) mPlaying = false;
        return;
    }

    // Doubles keep many passes of small clips from drifting.
    double remaining = step;
    double time = mTime;
    while (remaining > 0.0) {
        double toEnd = duration - time;
        if (remaining < toEnd) {
            Fire(static_cast<float>(time), static_cast<float>(time + remaining), false, sink);
            if (generation != mGeneration) return;
            time += remaining;
            break;
        }
        Fire(static_cast<float>(time), duration, true, sink);
        if (generation != mGeneration) return;
        remaining -= toEnd;
        time = 0.0;
        ++mPasses;
        // The clip's end and its start are one instant: the next pass starts
        // after the events at 0 only if any time is left to play.
        if (remaining <= 0.0) break;
    }
    mTime = static_cast<float>(time);
}

} // namespace Engine
