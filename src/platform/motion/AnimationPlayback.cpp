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
    FindNextEvent();
    ++mGeneration;
}

void AnimationPlayback::FindNextEvent() {
    mNextEvent = 0;
    if (mClip == nullptr) return;
    const auto& events = mClip->Events();
    while (mNextEvent < events.size() && events[mNextEvent].timeSecs < mTime) ++mNextEvent;
}

void AnimationPlayback::Stop() {
    mPlaying = false;
    ++mGeneration;
}

void AnimationPlayback::Fire(float from, float to, bool includeEnd, const EventSink& sink) {
    // Every event before mNextEvent lies before from: the time only ever
    // moves on from where the last frame left it, or starts a pass at 0.
    const auto& events = mClip->Events();
    size_t i = mNextEvent;
    for (; i < events.size(); ++i) {
        const AnimationEvent& event = events[i];
        if (event.timeSecs < from) continue;
        if (event.timeSecs > to || (!includeEnd && event.timeSecs == to)) break;
        if (!sink) continue;
        const unsigned generation = mGeneration;
        sink(event);
        if (generation != mGeneration) return;
    }
    mNextEvent = i;
}

void AnimationPlayback::Advance(float deltaSecs, const EventSink& sink) {
    if (!mPlaying || mClip == nullptr) return;
    float step = deltaSecs * mSpeed;
    if (!(step > 0.0f)) return;
    const unsigned generation = mGeneration;
    const float duration = mClip->DurationSecs();

    if (duration <= 0.0f) {
        // Nothing to play through: every event fires once, looping or not.
        mNextEvent = 0;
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
        mNextEvent = 0;
        ++mPasses;
        // The clip's end and its start are one instant: the next pass starts
        // after the events at 0 only if any time is left to play.
        if (remaining <= 0.0) break;
    }
    mTime = static_cast<float>(time);
}

} // namespace Engine
