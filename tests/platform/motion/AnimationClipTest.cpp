/*
 * Plays hand-built clips through AnimationPlayback and records which events reach the sink, frame
 * by frame. The clip holds the sorted events and keys, while the playback holds the time, speed
 * and pass count and calls the sink from inside Advance. The tests pin what happens at frame
 * borders, at loop points and when the sink itself restarts or stops the playback. Sampling of
 * keys and flags is checked directly on the clip, without a playback.
 */
#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationPlayback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Has events on both borders, 0 and 1, and two at the same time, 0.5, so that the tests notice an
// event lost or doubled at a loop point and a change in the order of ties.
AnimationClip EventClip(bool loop) {
    AnimationClip clip("Steps", 1.0f, loop);
    // Added out of order: the clip keeps them by time, ties in authored order.
    clip.AddEvent(1.0f, "End");
    clip.AddEvent(0.5f, "MidA");
    clip.AddEvent(0.0f, "Start");
    clip.AddEvent(0.25f, "Quarter");
    clip.AddEvent(0.5f, "MidB");
    return clip;
}

// Returns the fired names in order with a "|" closing each frame, so an expected list shows in
// which frame an event came as well as that it came. A frame without events leaves a bare "|".
std::vector<std::string> PlayFrames(const AnimationClip& clip, float speed, const std::vector<float>& frames) {
    AnimationPlayback playback;
    playback.Play(&clip);
    playback.Speed(speed);
    std::vector<std::string> fired;
    for (float dt : frames) {
        playback.Advance(dt, [&](const AnimationEvent& e) { fired.push_back(e.function); });
        fired.push_back("|");
    }
    return fired;
}

using Names = std::vector<std::string>;

} // namespace

TEST(AnimationClipTest, EventsFireOncePerPassWhateverTheFrameSteps) {
    struct Case {
        const char* name;
        bool loop;
        float speed;
        std::vector<float> frames;
        Names expected;
    };
    // A frame covers its start time but not its end: stepping from 0 to 0.5 fires Start and
    // Quarter and leaves MidA and MidB to the next frame. The clip's end is the exception: a frame
    // that stops exactly on 1.0 fires End, and the Start of the next pass waits for the frame
    // after. The 2.6 s frame makes two full passes and then runs to 0.6 in the third.
    const std::vector<Case> cases = {
        {"small steps, no loop", false, 1.0f, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
         {"Start", "Quarter", "|", "MidA", "MidB", "|", "|", "End", "|", "|"}},
        {"one frame over two loop points", true, 1.0f, {2.6f},
         {"Start", "Quarter", "MidA", "MidB", "End", "Start", "Quarter", "MidA", "MidB", "End", "Start",
          "Quarter", "MidA", "MidB", "|"}},
        {"frames ending exactly on the loop point", true, 1.0f, {0.5f, 0.5f, 0.5f},
         {"Start", "Quarter", "|", "MidA", "MidB", "End", "|", "Start", "Quarter", "|"}},
        {"speed scales frame time", true, 4.0f, {0.125f, 0.125f, 0.125f},
         {"Start", "Quarter", "|", "MidA", "MidB", "End", "|", "Start", "Quarter", "|"}},
        {"a huge frame on a one-shot clip plays it once", false, 1.0f, {50.0f, 1.0f},
         {"Start", "Quarter", "MidA", "MidB", "End", "|", "|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationClip clip = EventClip(c.loop);
        EXPECT_EQ(PlayFrames(clip, c.speed, c.frames), c.expected);
    }
}

TEST(AnimationClipTest, PlayFromAMidTimeFiresFromThereOn) {
    AnimationClip clip = EventClip(true);
    AnimationPlayback playback;
    playback.Play(&clip, 0.5f); // the events at the start time are still ahead
    Names fired;
    auto sink = [&](const AnimationEvent& e) { fired.push_back(e.function); };
    playback.Advance(0.3f, sink);
    EXPECT_EQ(fired, (Names{"MidA", "MidB"}));
    // Goes from 0.8 to 1.3, that is over the loop point to 0.3, which takes in Quarter at 0.25 but
    // not the events at 0.5.
    playback.Advance(0.5f, sink);
    EXPECT_EQ(fired, (Names{"MidA", "MidB", "End", "Start", "Quarter"}));
    // A restart from the sink takes effect at once and plays on from there.
    fired.clear();
    playback.Play(&clip, 0.2f);
    playback.Advance(0.1f, [&](const AnimationEvent& e) {
        fired.push_back(e.function);
        playback.Play(&clip, 0.9f);
    });
    // From 0.9 this step crosses the loop point, giving End and Start, and stays short of Quarter.
    playback.Advance(0.2f, sink);
    EXPECT_EQ(fired, (Names{"Quarter", "End", "Start"}));
}

TEST(AnimationClipTest, FlagSpansHoldTheValuesSampledAtAnyTimeInThem) {
    AnimationClip clip("Lights", 2.0f, true);
    clip.AddFlagTrack({"A", "active", {{0.5f, true}, {1.0f, false}}});
    clip.AddFlagTrack({"B", "active", {{1.0f, true}, {0.0f, false}, {1.5f, false}}});
    clip.AddFlagTrack({"C", "active", {}});
    clip.AddFlagTrack({"D", "active", {{1.0f, true}}});
    // The times lie on keys, just before them, between them and outside the clip's duration. The
    // first and last spans must hold the outside ones too.
    for (float t : {-1.0f, 0.0f, 0.25f, 0.4999f, 0.5f, 0.75f, 1.0f, 1.2f, 1.5f, 1.99f, 2.0f, 5.0f}) {
        SCOPED_TRACE(t);
        const size_t span = clip.FlagSpanAt(t);
        EXPECT_LE(clip.FlagSpanStart(span), t);
        EXPECT_GT(clip.FlagSpanEnd(span), t);
        const unsigned char* values = clip.FlagSpanValues(span);
        for (size_t i = 0; i < clip.FlagTracks().size(); ++i) {
            const std::optional<bool> v = AnimationClip::Sample(clip.FlagTracks()[i].keys, t);
            // A span stores 1 for on, 0 for off and 2 for a track without keys, such as C, which
            // has no value to sample.
            EXPECT_EQ(values[i], v ? (*v ? 1 : 0) : 2) << clip.FlagTracks()[i].path;
        }
    }
}

TEST(AnimationClipTest, ManyPassesInOneFrameAreAllCounted) {
    AnimationClip clip = EventClip(true);
    AnimationPlayback playback;
    playback.Play(&clip);
    int ends = 0;
    playback.Advance(1000.25f, [&](const AnimationEvent& e) { ends += e.function == "End"; });
    EXPECT_EQ(ends, 1000);
    EXPECT_EQ(playback.Passes(), 1000);
    // Floats near 1000 lie about 6e-5 apart, so the remainder is compared loosely.
    EXPECT_NEAR(playback.TimeSecs(), 0.25f, 1e-3f);
}

TEST(AnimationClipTest, ASinkThatStopsPlaybackEndsTheFrame) {
    AnimationClip clip = EventClip(true);
    AnimationPlayback playback;
    playback.Play(&clip);
    Names fired;
    playback.Advance(3.0f, [&](const AnimationEvent& e) {
        fired.push_back(e.function);
        if (e.function == "MidA") playback.Stop();
    });
    // MidB shares MidA's time and 2.5 s of the frame are left, yet nothing more fires once the
    // sink has stopped the playback.
    EXPECT_EQ(fired, (Names{"Start", "Quarter", "MidA"}));
    EXPECT_FALSE(playback.IsPlaying());
    playback.Advance(1.0f, [&](const AnimationEvent& e) { fired.push_back(e.function); });
    EXPECT_EQ(fired.size(), 3u);
}

TEST(AnimationClipTest, KeysInterpolateAndFlagsStep) {
    std::vector<Vec3Key> pos{{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 4}}};
    EXPECT_FLOAT_EQ(AnimationClip::Sample(pos, 0.25f)->y, 0.5f);
    // Outside the keys the nearest one holds; nothing is extrapolated.
    EXPECT_FLOAT_EQ(AnimationClip::Sample(pos, -1.0f)->z, 0.0f);
    EXPECT_FLOAT_EQ(AnimationClip::Sample(pos, 9.0f)->z, 4.0f);
    EXPECT_FALSE(AnimationClip::Sample(std::vector<Vec3Key>{}, 0.5f).has_value());

    glm::quat a(1, 0, 0, 0);
    glm::quat b = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    std::vector<QuatKey> rot{{0.0f, a}, {2.0f, b}};
    glm::quat half = *AnimationClip::Sample(rot, 1.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 1e-3f);

    std::vector<FlagKey> flags{{0.2f, true}, {0.6f, false}};
    // Before its first key a flag already has that key's value, and a key counts from its own time
    // on, so 0.6 reads false.
    EXPECT_TRUE(*AnimationClip::Sample(flags, 0.0f));
    EXPECT_TRUE(*AnimationClip::Sample(flags, 0.59f));
    EXPECT_FALSE(*AnimationClip::Sample(flags, 0.6f));
}
