#pragma once

#include "platform/motion/AnimationClip.h"

#include <cstddef>
#include <functional>

namespace Engine {

// Where playback of one clip stands, and which events it passes. Time runs
// at speed x frame time. Every event fires exactly once per pass over its
// time: a long frame that jumps over several events, or over the loop point
// several times, fires each of them once for every pass it covers, in time
// order. A pass covers [start, end) of the clip, and the last pass of a clip
// (its end) includes the clip's final instant.
class AnimationPlayback {
public:
    using EventSink = std::function<void(const AnimationEvent&)>;

    void Play(const AnimationClip* clip, float startSecs = 0.0f);
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    const AnimationClip* Clip() const { return mClip; }

    float TimeSecs() const { return mTime; }
    float Speed() const { return mSpeed; }
    // Negative speeds are taken as 0: clips only play forwards.
    void Speed(float speed) { mSpeed = speed > 0.0f ? speed : 0.0f; }
    // Complete passes since Play (looping clips).
    long long Passes() const { return mPasses; }

    // Advances and reports each crossed event to the sink. The sink may stop
    // this playback; no later event of the frame fires then.
    void Advance(float deltaSecs, const EventSink& sink);
    // Advance for a frame that reaches neither an event nor the clip's end,
    // which is most frames; false, with nothing done, for any other frame.
    bool AdvanceQuietly(float deltaSecs) {
        if (!mPlaying || mClip == nullptr) return true;
        const float step = deltaSecs * mSpeed;
        if (!(step > 0.0f)) return true;
        const float duration = mClip->DurationSecs();
        if (!(duration > 0.0f)) return false;
        float to;
        if (mClip->IsLooping()) {
            // As Advance works it out, in doubles.
            const double time = mTime;
            const double end = time + static_cast<double>(step);
            if (!(static_cast<double>(step) < duration - time)) return false;
            to = static_cast<float>(end);
        } else {
            to = mTime + step;
            if (to >= duration) return false;
        }
        const auto& events = mClip->Events();
        if (mNextEvent < events.size() && events[mNextEvent].timeSecs < to) return false;
        mTime = to;
        return true;
    }

private:
    void Fire(float from, float to, bool includeEnd, const EventSink& sink);
    void FindNextEvent();

    const AnimationClip* mClip = nullptr;
    float mTime = 0.0f;
    float mSpeed = 1.0f;
    long long mPasses = 0;
    // The first event at or after the current time in this pass: most
    // frames pass no event, and then there is only this one to look at.
    size_t mNextEvent = 0;
    bool mPlaying = false;
    unsigned mGeneration = 0; // bumps on Play/Stop so a sink's restart is seen
};

} // namespace Engine
