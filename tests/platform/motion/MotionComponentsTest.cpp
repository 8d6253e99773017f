/*
 * Runs spline followers, animators and transform tweens as components of a live scene. Most tests
 * set up objects, call Frame, which ticks the scene, and compare transforms or counters with
 * values worked out by hand. The unseen animator test calls Advance directly instead. Clock,
 * current scene, tween runner, event registry and picture visibility are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationEvents.h"
#include "platform/motion/Animator.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/TweenRunner.h"
#include "platform/render/Pictures.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/GlmExpect.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

// The flags a stair raises from its clip's events.
class StairFlags : public Component {
public:
    void StairUp() { ++ups; isUp = true; }
    void StairDown() { ++downs; isUp = false; }
    int ups = 0;
    int downs = 0;
    bool isUp = false;
};

class MotionComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Scene::SetCurrent(&scene);
        // The runner is a singleton, so a tween left over from another test would run in this
        // one's frames.
        TweenRunner::Instance().KillAll();
    }
    void TearDown() override {
        // The scene is emptied while it is still the current one, before the shared registries go,
        // so components are torn down in the surroundings they ran in.
        scene.Clear();
        Scene::SetCurrent(nullptr);
        TweenRunner::Instance().KillAll();
        AnimationEvents::Clear();
        Time::Reset();
        // One test switches this off; restoring it here also covers a test that ends early on a
        // failed ASSERT.
        Pictures::Seen(true);
    }
    void Frame(float dt = 1.0f / 60.0f) { scene.Tick(dt); }
    Scene scene;
};

} // namespace

TEST_F(MotionComponentsTest, FollowerRunsAlongAMovedPathFacingItsWayAndHoldsAtTheEnd) {
    GameObject* floor = scene.CreateObject("Floor");
    floor->transform()->position({100, 0, 0});
    floor->transform()->localEulerAngles({0, 90, 0}); // local +Z runs along world +X
    auto* path = scene.CreateObject("Path", floor)->AddComponent<SplinePath>();
    path->transform()->localPosition({0, 0, 0});
    path->SetPoints({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});

    auto* follower = scene.CreateObject("Product")->AddComponent<SplineFollower>();
    follower->Path(path);
    // Half of the 10 units is 5, and the floor stands at x = 100, hence 105.
    follower->Frac(0.5f);
    // Placed at once, before any frame.
    ExpectNear(follower->transform()->position(), {105, 0, 0}, 1e-3f);
    ExpectNear(follower->transform()->forward(), {1, 0, 0}, 1e-3f);

    follower->Speed(2.0f);
    Frame(1.0f);
    // 2 units in one second are 0.2 of the path's length of 10, added to 0.5.
    EXPECT_NEAR(follower->Frac(), 0.7f, 1e-4f);
    ExpectNear(follower->transform()->position(), {107, 0, 0}, 1e-3f);
    // The end is 1.5 s away. The frames after it must not push the product past x = 110.
    for (int i = 0; i < 5; ++i) Frame(1.0f);
    EXPECT_TRUE(follower->IsAtEnd());
    ExpectNear(follower->transform()->position(), {110, 0, 0}, 1e-3f);

    follower->Path(nullptr); // detached: the object stays where it is
    follower->transform()->position({0, 0, 0});
    Frame(1.0f);
    ExpectNear(follower->transform()->position(), {0, 0, 0}, 0.0f);
}

TEST_F(MotionComponentsTest, AnimatorCallsEntryPointsOncePerPassEvenOnLongFrames) {
    AnimationEvents::Register<StairFlags>("StairUp", &StairFlags::StairUp);
    AnimationEvents::Register<StairFlags>("StairDown", &StairFlags::StairDown);
    auto clip = std::make_shared<AnimationClip>("Stair", 1.0f, true);
    clip->AddEvent(0.2f, "StairUp");
    clip->AddEvent(0.7f, "StairDown");
    clip->AddEvent(0.9f, "Unhandled");
    TransformTrack step;
    step.path = "Step";
    step.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}};
    clip->AddTrack(step);

    GameObject* stairObject = scene.CreateObject("Stair");
    GameObject* stepObject = scene.CreateObject("Step", stairObject);
    // The handlers sit on the animator's own object, while the track moves its child, found by the
    // path "Step".
    auto* flags = stairObject->AddComponent<StairFlags>();
    auto* animator = stairObject->AddComponent<Animator>();
    animator->Clip(clip);
    animator->Play();
    animator->Speed(4.0f);

    LogCapture log;
    Frame(0.1f); // 0.4 s of clip: up
    EXPECT_EQ(flags->ups, 1);
    EXPECT_TRUE(flags->isUp);
    // At 0.4 of the way from y = 0 to y = 4.
    EXPECT_NEAR(stepObject->transform()->localPosition().y, 1.6f, 1e-4f);
    // Clip time runs from 0.4 to 8.4. It crosses StairUp eight times, at 1.2 up to 8.2, and
    // StairDown eight times, at 0.7 up to 7.7. With the StairUp of the first frame that makes 9
    // and 8.
    Frame(2.0f); // 8 passes in one frame
    EXPECT_EQ(flags->ups, 9);
    EXPECT_EQ(flags->downs, 8); // the first pass began after its StairUp
    EXPECT_TRUE(flags->isUp); // ends at 0.4 again, after the ninth StairUp
    // The event is crossed eight times in that frame but logged once, so a looping clip does not
    // flood the log.
    EXPECT_EQ(log.Count("Animator Stair: event Unhandled has no receiver"), 1u);

    Time::timeScale(0.0f); // a paused game pauses its stairs
    Frame(1.0f);
    EXPECT_EQ(flags->ups, 9);
}

TEST_F(MotionComponentsTest, UnseenAnimatorKeepsEventsAndTimeButLeavesThePose) {
    AnimationEvents::Register<StairFlags>("StairUp", &StairFlags::StairUp);
    AnimationEvents::Register<StairFlags>("StairDown", &StairFlags::StairDown);
    auto clip = std::make_shared<AnimationClip>("Stair", 1.0f, true);
    clip->AddEvent(0.2f, "StairUp");
    clip->AddEvent(0.7f, "StairDown");
    TransformTrack step;
    step.path = "Step";
    step.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}};
    clip->AddTrack(step);
    FlagTrack light;
    light.path = "Light";
    light.keys = {{0.0f, true}, {0.5f, false}};
    clip->AddFlagTrack(light);

    // The same clip played seen and unseen side by side.
    struct Stair {
        GameObject* step;
        GameObject* light;
        StairFlags* flags;
        Animator* animator;
    };
    auto make = [&](const char* name) {
        GameObject* root = scene.CreateObject(name);
        Stair s{scene.CreateObject("Step", root), scene.CreateObject("Light", root), root->AddComponent<StairFlags>(),
                root->AddComponent<Animator>()};
        s.animator->Clip(clip);
        return s;
    };
    Stair seen = make("Seen");
    Stair unseen = make("Unseen");
    seen.animator->Play();
    Pictures::Seen(false);
    unseen.animator->Play();
    // The track only gives positions with x and z at 0, so a pose written to this step would show
    // at once.
    unseen.step->transform()->localPosition({9, 9, 9});
    EXPECT_TRUE(unseen.light->activeSelf());

    // Clip times reached are 0.25, 0.55, 0.15 and 0.85, the last two after loop points.
    for (float dt : {0.25f, 0.3f, 0.6f, 1.7f}) {
        seen.animator->Advance(dt);
        unseen.animator->Advance(dt);
        EXPECT_EQ(unseen.flags->ups, seen.flags->ups);
        EXPECT_EQ(unseen.flags->downs, seen.flags->downs);
        EXPECT_EQ(unseen.flags->isUp, seen.flags->isUp);
        // Exact equality is fair: both animators add the same steps in the same order.
        EXPECT_EQ(unseen.animator->TimeSecs(), seen.animator->TimeSecs());
        ExpectNear(unseen.step->transform()->localPosition(), {9, 9, 9}, 0.0f);
        // At 0.55 and 0.85 the track says off, so a flag applied while unseen would fail here.
        EXPECT_TRUE(unseen.light->activeSelf());
    }
    EXPECT_GT(seen.flags->ups, 1);

    // Seen again, the next frame shows the pose of the time reached.
    Pictures::Seen(true);
    // Brings both to 0.95, where the light is off and the step is near its top. The unseen stair
    // must jump there from the pose it was left with.
    seen.animator->Advance(0.1f);
    unseen.animator->Advance(0.1f);
    ExpectNear(unseen.step->transform()->localPosition(), seen.step->transform()->localPosition(), 0.0f);
    EXPECT_EQ(unseen.light->activeSelf(), seen.light->activeSelf());
}

TEST_F(MotionComponentsTest, TransformTweensRunInTheSceneAndDieWithTheirObject) {
    GameObject* panel = scene.CreateObject("Panel");
    GameObject* window = scene.CreateObject("Window");
    int done = 0;
    TransformTweens::LocalMove(panel->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    TransformTweens::Scale(window->transform(), 2.0f, 1.0f)->SetEase(Ease::Linear).SetUnscaledTime(true);
    Time::timeScale(0.0f);
    // Scaled time stands still, so the panel waits. The window's tween runs on unscaled time and
    // is half way from 1 to 2.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 1.5f);
    Time::timeScale(1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 5.0f);

    Destroy(panel);
    // The two frames add 1.25 s, more than the panel's tween had left. Its OnComplete must stay
    // silent, because the tween ended with its object and was not completed.
    Frame(0.25f);
    Frame(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(TweenRunner::Instance().IsTweening(panel));
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 2.0f);
    EXPECT_EQ(TransformTweens::Move(nullptr, {0, 0, 0}, 1.0f), nullptr);
}
