/*
 * Parses animation clips from JSON literals and checks the clip or the errors that come back. A
 * good document must yield a clip whose tracks, flags and events can be queried at once. A bad one
 * must yield no clip, but one message for each fault, made of the source name, the JSON path and
 * the reason.
 */
#include "platform/motion/AnimationClipLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;

TEST(AnimationClipLoaderTest, ReadsTracksFlagsAndEvents) {
    const char* text = R"({
        "name": "StairLoop", "duration": 2.0, "loop": true,
        "tracks": [ { "path": "Steps/1",
                      "position": [ { "time": 1, "value": [0, 2, 0] }, { "time": 0, "value": [0, 0, 0] } ],
                      "rotation": [ { "time": 0, "value": [0, 90, 0] } ] } ],
        "flags": [ { "path": "Glow", "keys": [ { "time": 0.5, "value": true } ] } ],
        "events": [ { "time": 1.5, "function": "StairDown" }, { "time": 0.25, "function": "StairUp" } ]
    })";
    std::vector<std::string> errors;
    auto clip = AnimationClipLoader::FromText(text, "stair.json", &errors);
    ASSERT_TRUE(clip.has_value()) << testing::PrintToString(errors);
    EXPECT_EQ(clip->Name(), "StairLoop");
    EXPECT_TRUE(clip->IsLooping());
    ASSERT_EQ(clip->Tracks().size(), 1u);
    // The document lists the key at 1 before the key at 0. Sampling needs them in time order, and
    // half way from y = 0 to y = 2 gives 1.
    EXPECT_FLOAT_EQ(AnimationClip::Sample(clip->Tracks()[0].position, 0.5f)->y, 1.0f);
    glm::vec3 turned = *AnimationClip::Sample(clip->Tracks()[0].rotation, 0.0f) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f); // 90 degrees of yaw takes +Z to +X
    // The document names no property for this track, so this is the default.
    EXPECT_EQ(clip->FlagTracks()[0].property, "active");
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].function, "StairUp");
}

TEST(AnimationClipLoaderTest, ReportsEveryErrorWithItsPathAndRefusesTheClip) {
    const char* text = R"({
        "duration": 1.0,
        "tracks": [ { "position": [ { "time": 0, "value": [0, 0] } ] } ],
        "flags": [ { "property": "colour", "keys": [] } ],
        "events": [ { "time": 3, "function": "Late" }, { "time": 0.5 } ]
    })";
    std::vector<std::string> errors;
    EXPECT_FALSE(AnimationClipLoader::FromText(text, "bad.json", &errors).has_value());
    // Parsing goes on after a fault, so a single call reports all four. The absent name and paths
    // and the empty keys list are not among them.
    EXPECT_THAT(errors, ElementsAre("bad.json: /tracks/0/position/0/value: expected an array of 3 numbers",
                                    "bad.json: /flags/0/property: unknown property \"colour\"",
                                    "bad.json: /events/0/time: outside the clip's duration",
                                    "bad.json: /events/1/function: expected the name of an entry point"));
    // Emptied by hand so that ElementsAre sees the second call's message alone.
    errors.clear();
    EXPECT_FALSE(AnimationClipLoader::FromText("{ not json", "broken.json", &errors).has_value());
    EXPECT_THAT(errors, ElementsAre("broken.json: not valid JSON"));
}
