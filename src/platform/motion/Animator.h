#pragma once

#include "platform/motion/AnimationPlayback.h"
#include "platform/scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class GameObject;
class Transform;

// Plays one clip on its object tree: samples the keyed transforms and flags
// every frame and calls the named entry points of its own object's
// components at the clip's events (see AnimationEvents). Playback runs on
// scaled frame time times speed, so a paused game pauses its stairs. While
// nobody sees the pictures, only the events and the time run: the pose of
// the tree is not written.
class Animator final : public Component {
public:
    void Clip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* Clip() const { return mClip.get(); }
    const std::shared_ptr<const AnimationClip>& SharedClip() const { return mClip; }

    bool playOnEnable = true;

    void Play(float startSecs = 0.0f);
    void Stop();
    bool IsPlaying() const { return mPlayback.IsPlaying(); }
    float Speed() const { return mPlayback.Speed(); }
    void Speed(float speed) { mPlayback.Speed(speed); }
    float TimeSecs() const { return mPlayback.TimeSecs(); }

    void OnEnable() override;
    void Update() override;

    // Moves playback on by a given time; Update uses the frame's delta.
    void Advance(float deltaSecs);

private:
    void Bind();
    void ApplyPose();

    std::shared_ptr<const AnimationClip> mClip;
    AnimationPlayback mPlayback;
    std::vector<Transform*> mTrackTargets;  // by track, null when absent
    std::vector<GameObject*> mFlagTargets;  // by flag track
    std::set<std::string, std::less<>> mWarned;
    // The flag span of the clip the pose was last sampled in, and its time
    // range: a stair's lights hold for many frames.
    size_t mFlagSpan = 0;
    float mFlagSpanStart = 0.0f;
    float mFlagSpanEnd = -1.0f;
    bool mStartedOnce = false;
};

} // namespace Engine
