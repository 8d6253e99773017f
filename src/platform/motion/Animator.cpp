/*
 * Binds the tracks of a clip to objects by path, moves the playback time on and writes the sampled
 * pose to those objects. Bind fills two target lists that run parallel to the clip's tracks and
 * flag tracks, and ApplyPose reads them by the same index, so a change of clip must be followed by
 * a new Bind. Advance tries the cheap path first and goes through the events only when the frame
 * may reach one or the clip's end.
 */
#include "platform/motion/Animator.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationEvents.h"
#include "platform/render/Pictures.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Animator::Clip(std::shared_ptr<const AnimationClip> clip) {
    // Comes before the swap because the playback holds a plain pointer to the old clip. If an
    // event handler sets the clip, Stop also makes the Advance in progress return without touching
    // that clip again.
    mPlayback.Stop();
    mClip = std::move(clip);
    Bind();
}

void Animator::Bind() {
    mFlagSpanEnd = -1.0f; // the span belongs to the clip
    mTrackTargets.clear();
    mFlagTargets.clear();
    // With no object yet there is nothing to search; Play binds again.
    if (!mClip || !gameObject()) return;
    for (const TransformTrack& track : mClip->Tracks()) {
        Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
        if (target == nullptr) Log::Warning("Animator {}: clip {} has no object \"{}\"", name(), mClip->Name(), track.path);
        // Pushed even when null, so that index i still means track i.
        mTrackTargets.push_back(target);
    }
    for (const FlagTrack& track : mClip->FlagTracks()) {
        GameObject* target = track.path.empty() ? gameObject() : gameObject()->Find(track.path);
        if (target == nullptr) Log::Warning("Animator {}: clip {} has no object \"{}\"", name(), mClip->Name(), track.path);
        mFlagTargets.push_back(target);
    }
}

void Animator::Play(float startSecs) {
    if (!mClip) {
        Log::Warning("Animator {}: Play without a clip", name());
        return;
    }
    mStartedOnce = true;
    Bind(); // children may have been added since the clip was set
    mPlayback.Play(mClip.get(), startSecs);
    if (Pictures::Seen()) ApplyPose();
}

void Animator::Stop() { mPlayback.Stop(); }

void Animator::OnEnable() {
    // Starts by itself only once: after any Play with a clip, disabling and enabling again does
    // not restart it.
    if (playOnEnable && mClip && !mStartedOnce) Play();
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float deltaSecs) {
    if (!mClip || !mPlayback.IsPlaying()) return;
    if (mPlayback.AdvanceQuietly(deltaSecs)) {
        if (Pictures::Seen()) ApplyPose();
        return;
    }
    // Keep the clip alive through the events: an entry point may swap it.
    // Taken at the first event, as most frames pass none.
    std::shared_ptr<const AnimationClip> hold;
    mPlayback.Advance(deltaSecs, [this, &hold](const AnimationEvent& event) {
        if (!hold) hold = mClip;
        // The name is remembered only when nothing was called, so each missing receiver is logged
        // once per animator and not on every pass.
        if (AnimationEvents::Invoke(*gameObject(), event.function) == 0 && mWarned.insert(event.function).second) {
            Log::Warning("Animator {}: event {} has no receiver", name(), event.function);
        }
    });
    // Unseen, the pose is left alone: the events and the time they keep are
    // what the game acts on, and a pose is only ever sampled from the time.
    if ((!hold || mClip == hold) && Pictures::Seen()) ApplyPose();
}

void Animator::ApplyPose() {
    float t = mPlayback.TimeSecs();
    const auto& tracks = mClip->Tracks();
    for (size_t i = 0; i < tracks.size() && i < mTrackTargets.size(); ++i) {
        Transform* target = mTrackTargets[i];
        if (target == nullptr || target->IsDestroyed()) continue;
        if (auto p = AnimationClip::Sample(tracks[i].position, t)) target->localPosition(*p);
        if (auto r = AnimationClip::Sample(tracks[i].rotation, t)) target->localRotation(*r);
        if (auto s = AnimationClip::Sample(tracks[i].scale, t)) target->localScale(*s);
    }
    const size_t flagCount = std::min(mClip->FlagTracks().size(), mFlagTargets.size());
    if (flagCount == 0) return;
    // With a span from 0.5 to 1.5, times 0.6 and 1.4 reuse it and 1.5 looks up the next. Bind sets
    // the end to -1, which no time is below, so the first pose after it always looks up.
    if (!(t >= mFlagSpanStart && t < mFlagSpanEnd)) {
        mFlagSpan = mClip->FlagSpanAt(t);
        mFlagSpanStart = mClip->FlagSpanStart(mFlagSpan);
        mFlagSpanEnd = mClip->FlagSpanEnd(mFlagSpan);
    }
    const unsigned char* values = mClip->FlagSpanValues(mFlagSpan);
    for (size_t i = 0; i < flagCount; ++i) {
        GameObject* target = mFlagTargets[i];
        // A value above 1 is neither on nor off and leaves the object as it is.
        if (target == nullptr || target->IsDestroyed() || values[i] > 1) continue;
        const bool v = values[i] != 0;
        if (target->activeSelf() != v) target->SetActive(v);
    }
}

} // namespace Engine
