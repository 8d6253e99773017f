/*
 * Holds a clip's keyframes and samples them by time. Adding clamps times into the clip and keeps
 * them sorted, which the binary searches in sampling rely on. Flag tracks are also flattened into
 * a table of values per time span, rebuilt whenever one is added, so a player can read all flags
 * at once instead of sampling each track.
 */
#include "platform/motion/AnimationClip.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

namespace {

// Stable, so keys at equal times keep their given order and the last of them takes effect from
// that time on.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.timeSecs < b.timeSecs; });
}

// Index of the last key with time <= t, or -1 when t is before every key.
template <typename Key>
long LastAtOrBefore(const std::vector<Key>& keys, float t) {
    // Finds the first key later than t and steps back one. With times 0, 1, 1, 2 and t = 1 that is
    // index 3, so the result is 2, the later of the equal keys.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Key& k) { return time < k.timeSecs; });
    return static_cast<long>(it - keys.begin()) - 1;
}

} // namespace

AnimationClip::AnimationClip(std::string name, float durationSecs, bool loop)
    : mName(std::move(name)), mDuration(durationSecs > 0.0f ? durationSecs : 0.0f), mLoop(loop) {}

float AnimationClip::ClampTime(float t) const {
    // Written as a negation so that NaN fails the comparison and becomes 0 too; a NaN time would
    // break the sorting.
    if (!(t >= 0.0f)) return 0.0f;
    return std::min(t, mDuration);
}

void AnimationClip::AddTrack(TransformTrack track) {
    // Clamping comes before sorting, so the sort sees the final times. Keys past the end all land
    // on the duration, in their original order if the times are then equal.
    for (auto& k : track.position) k.timeSecs = ClampTime(k.timeSecs);
    for (auto& k : track.rotation) k.timeSecs = ClampTime(k.timeSecs);
    for (auto& k : track.scale) k.timeSecs = ClampTime(k.timeSecs);
    SortKeys(track.position);
    SortKeys(track.rotation);
    SortKeys(track.scale);
    mTracks.push_back(std::move(track));
}

void AnimationClip::AddFlagTrack(FlagTrack track) {
    for (auto& k : track.keys) k.timeSecs = ClampTime(k.timeSecs);
    SortKeys(track.keys);
    mFlagTracks.push_back(std::move(track));
    BuildFlagSpans();
}

void AnimationClip::BuildFlagSpans() {
    mFlagTimes.clear();
    for (const FlagTrack& track : mFlagTracks)
        for (const FlagKey& key : track.keys) mFlagTimes.push_back(key.timeSecs);
    std::sort(mFlagTimes.begin(), mFlagTimes.end());
    mFlagTimes.erase(std::unique(mFlagTimes.begin(), mFlagTimes.end()), mFlagTimes.end());
    const size_t tracks = mFlagTracks.size();
    // One span more than there are times, covering the stretch before the first key. Key times 1
    // and 3 with two tracks give 3 spans and 6 values, and span 1 starts at index 2.
    mFlagSpanValues.assign((mFlagTimes.size() + 1) * tracks, 0);
    for (size_t span = 0; span <= mFlagTimes.size(); ++span) {
        // Any time in the span gives its values; its start is one of them.
        const float t = span == 0 ? -std::numeric_limits<float>::infinity() : mFlagTimes[span - 1];
        for (size_t i = 0; i < tracks; ++i) {
            // For span 0 the time is minus infinity, so Sample gives the first key's value, the
            // one held before that key.
            const std::optional<bool> v = Sample(mFlagTracks[i].keys, t);
            mFlagSpanValues[span * tracks + i] = v.has_value() ? (*v ? 1 : 0) : 2;
        }
    }
}

// A key time belongs to the span it starts: with times 1 and 3, t = 0.5 gives span 0, t = 1 gives
// 1 and t = 3 gives 2.
size_t AnimationClip::FlagSpanAt(float t) const {
    return static_cast<size_t>(std::upper_bound(mFlagTimes.begin(), mFlagTimes.end(), t) - mFlagTimes.begin());
}

float AnimationClip::FlagSpanStart(size_t span) const {
    return span == 0 ? -std::numeric_limits<float>::infinity() : mFlagTimes[span - 1];
}

float AnimationClip::FlagSpanEnd(size_t span) const {
    return span < mFlagTimes.size() ? mFlagTimes[span] : std::numeric_limits<float>::infinity();
}

void AnimationClip::AddEvent(float timeSecs, std::string function) {
    AnimationEvent event{ClampTime(timeSecs), std::move(function)};
    // After events of the same time, so authored order breaks ties.
    auto it = std::upper_bound(mEvents.begin(), mEvents.end(), event.timeSecs,
                               [](float t, const AnimationEvent& e) { return t < e.timeSecs; });
    mEvents.insert(it, std::move(event));
}

std::optional<glm::vec3> AnimationClip::Sample(const std::vector<Vec3Key>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    long i = LastAtOrBefore(keys, t);
    if (i < 0) return keys.front().value;
    auto index = static_cast<size_t>(i);
    if (index + 1 >= keys.size()) return keys.back().value;
    const Vec3Key& a = keys[index];
    const Vec3Key& b = keys[index + 1];
    float span = b.timeSecs - a.timeSecs;
    // Here t lies from a's time up to but not including b's. Keys at 1 and 3 sampled at 1.5 give f
    // = 0.25, a quarter of the way from a to b.
    float f = span > 0.0f ? (t - a.timeSecs) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

std::optional<glm::quat> AnimationClip::Sample(const std::vector<QuatKey>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    long i = LastAtOrBefore(keys, t);
    if (i < 0) return keys.front().value;
    auto index = static_cast<size_t>(i);
    if (index + 1 >= keys.size()) return keys.back().value;
    const QuatKey& a = keys[index];
    const QuatKey& b = keys[index + 1];
    float span = b.timeSecs - a.timeSecs;
    float f = span > 0.0f ? std::clamp((t - a.timeSecs) / span, 0.0f, 1.0f) : 1.0f;
    // Spherical interpolation turns at an even rate and keeps unit length, which a componentwise
    // blend of quaternions would not.
    return glm::slerp(a.value, b.value, f);
}

// Needs sorted keys, as both other overloads do. An index of -1 is mapped to the first key, so
// only an empty list gives no value.
std::optional<bool> AnimationClip::Sample(const std::vector<FlagKey>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    long i = LastAtOrBefore(keys, t);
    return keys[static_cast<size_t>(i < 0 ? 0 : i)].value;
}

} // namespace Engine
