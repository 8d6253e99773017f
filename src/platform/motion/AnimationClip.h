#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct Vec3Key {
    float timeSecs = 0.0f;
    glm::vec3 value{0.0f};
};

struct QuatKey {
    float timeSecs = 0.0f;
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

struct FlagKey {
    float timeSecs = 0.0f;
    bool value = false;
};

// Local position, rotation and scale keys of one object of the animated tree.
// Empty key lists leave that channel alone.
struct TransformTrack {
    std::string path; // child path from the animated object; empty for itself
    std::vector<Vec3Key> position;
    std::vector<QuatKey> rotation;
    std::vector<Vec3Key> scale;
};

// A stepped on/off channel, such as an object's active flag.
struct FlagTrack {
    std::string path;
    std::string property = "active";
    std::vector<FlagKey> keys;
};

// A named entry point called on the components of the animated object when
// playback passes the event's time.
struct AnimationEvent {
    float timeSecs = 0.0f;
    std::string function;
};

// Authored keyframe data of one clip. Keys and events are kept sorted by
// time; times outside [0, duration] are clamped into it when added.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float durationSecs, bool loop);

    const std::string& Name() const { return mName; }
    float DurationSecs() const { return mDuration; }
    bool IsLooping() const { return mLoop; }
    void Looping(bool loop) { mLoop = loop; }

    void AddTrack(TransformTrack track);
    void AddFlagTrack(FlagTrack track);
    void AddEvent(float timeSecs, std::string function);

    const std::vector<TransformTrack>& Tracks() const { return mTracks; }
    const std::vector<FlagTrack>& FlagTracks() const { return mFlagTracks; }
    const std::vector<AnimationEvent>& Events() const { return mEvents; }

    // Linear between keys, held before the first and after the last.
    static std::optional<glm::vec3> Sample(const std::vector<Vec3Key>& keys, float timeSecs);
    static std::optional<glm::quat> Sample(const std::vector<QuatKey>& keys, float timeSecs);
    // The value of the last key at or before the time (the first key before it).
    static std::optional<bool> Sample(const std::vector<FlagKey>& keys, float timeSecs);

    // Flag values only change at key times, so the clip is cut into spans
    // between consecutive key times of all its flag tracks, in each of which
    // every flag holds one value. Span k runs from FlagSpanStart(k) up to
    // FlagSpanStart(k + 1); span 0 starts before any time, the last span
    // never ends.
    size_t FlagSpanAt(float timeSecs) const;
    float FlagSpanStart(size_t span) const;
    float FlagSpanEnd(size_t span) const;
    // Every flag track's value in a span, by track, as Sample gives it: 1
    // on, 0 off, 2 for a track without keys (which leaves its flag alone).
    const unsigned char* FlagSpanValues(size_t span) const { return mFlagSpanValues.data() + span * mFlagTracks.size(); }

private:
    float ClampTime(float t) const;
    void BuildFlagSpans();

    std::string mName;
    float mDuration = 0.0f;
    bool mLoop = false;
    std::vector<TransformTrack> mTracks;
    std::vector<FlagTrack> mFlagTracks;
    std::vector<AnimationEvent> mEvents;
    // Distinct key times of all flag tracks, ascending, and the value of
    // every flag track in each span (times + 1 spans, track by track).
    std::vector<float> mFlagTimes;
    std::vector<unsigned char> mFlagSpanValues;
};

} // namespace Engine
