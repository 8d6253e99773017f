/*
 * Runs tweens frame by frame with chosen time steps and checks the values they write, their
 * callbacks and what the runner still holds. Frame advances the global clock, then hands its
 * scaled and unscaled steps to the one shared runner, which drives the tweens. Runner and clock
 * outlive a single test, so the fixture resets both before and after each one. The teardown test
 * at the end stays outside the fixture and runs in a child process, because it depends on the
 * order in which statics are destroyed.
 */
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/TweenRunner.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Engine;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TweenRunner::Instance().KillAll();
        Time::Reset();
        // A fixed seed makes the random shake the same on each run.
        Random::InitState(7);
    }
    void TearDown() override {
        // Tweens from FloatTween hold a pointer to this fixture. One left in the runner would
        // write to mValue after the fixture is gone.
        TweenRunner::Instance().KillAll();
        Time::Reset();
    }
    // One frame as the frame driver runs it.
    static void Frame(float dt) {
        // Must come first: the deltas read on the next line belong to the frame begun here.
        Time::BeginFrame(dt);
        TweenRunner::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    }
    // The start is read through a getter instead of being passed as a number, so it can be taken
    // late, after a delay. Several tests drop the returned pointer and still expect the tween to
    // run, so the runner has to keep it alive.
    std::shared_ptr<Tween> FloatTween(float end, float secs) {
        return Tweens::To([this] { return mValue; }, [this](const float& v) { mValue = v; }, end, secs);
    }
    float mValue = 0.0f;
};

TEST_F(TweenTest, ReachesEndAndCompletesOnce) {
    int done = 0;
    FloatTween(10.0f, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(mValue, 2.5f);
    // Three of these frames finish the tween. The other seven would expose a second callback or a
    // write past the end.
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    EXPECT_FLOAT_EQ(mValue, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenBegins) {
    FloatTween(10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(mValue, 0.0f);
    mValue = 6.0f; // moved by someone else during the delay
    Frame(0.5f);   // 0.25 into the tween
    // 0.75 s have passed, 0.5 of them delay, so the tween is a quarter through: 6 + (10 - 6) *
    // 0.25 = 7. A start taken at creation would give 2.5.
    EXPECT_FLOAT_EQ(mValue, 7.0f);
}

TEST_F(TweenTest, KillWithoutCompletionStopsInPlaceAndSkipsTheCallback) {
    int done = 0;
    auto tween = FloatTween(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frame(0.5f);
    tween->Kill();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndEvenBeforeItStarted) {
    int done = 0;
    auto tween = FloatTween(10.0f, 1.0f);
    tween->SetDelay(3.0f).OnComplete([&] { ++done; });
    tween->Kill(true);
    // The second kill must change nothing: the callback count below stays at 1.
    tween->Kill(true);
    EXPECT_FLOAT_EQ(mValue, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    struct Case {
        int loops;
        LoopType type;
        float totalSecs;
        float expected;
        bool complete;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 1.5f, 5.0f, false},  // half of the second loop
        {2, LoopType::Yoyo, 1.5f, 5.0f, false},     // half way back
        {2, LoopType::Yoyo, 2.5f, 0.0f, true},      // back at the start
        {3, LoopType::Yoyo, 3.0f, 10.0f, true},     // odd count ends at the end
        {-1, LoopType::Yoyo, 101.25f, 7.5f, false}, // loop 101 runs backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, " << c.totalSecs << " s");
        // An unfinished tween from the previous case would go on writing to the same mValue.
        TweenRunner::Instance().KillAll();
        mValue = 0.0f;
        auto tween = FloatTween(10.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // 0.25 is exact in binary, so t does not drift: 1.5 s is 6 frames and 101.25 s is 405.
        for (float t = 0.0f; t < c.totalSecs - 1e-4f; t += 0.25f) Frame(0.25f);
        EXPECT_NEAR(mValue, c.expected, 1e-3f);
        EXPECT_EQ(tween->IsComplete(), c.complete);
    }
}

TEST_F(TweenTest, KillWithCompletionOfAnEndlessTweenEndsItsCurrentLoop) {
    int done = 0;
    auto tween = FloatTween(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
    Frame(1.25f); // second loop, running back
    tween->Kill(true);
    // An endless tween has no final loop to jump to. The current one runs from 10 back to 0, so
    // its end is 0.
    EXPECT_FLOAT_EQ(mValue, 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0.0f;
    Tweens::FromTo(0.0f, 1.0f, 1.0f, [&](const float& v) { scaled = v; })->SetEase(Ease::Linear);
    FloatTween(10.0f, 1.0f)->SetEase(Ease::Linear).SetUnscaledTime(true);
    Time::timeScale(0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(mValue, 5.0f);
    Time::timeScale(2.0f);
    // At time scale 2 the scaled tween advances 0.5 s and the unscaled one 0.25 s, from 5 to 7.5.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(mValue, 7.5f);
}

TEST_F(TweenTest, TargetsAndLifetimes) {
    int owner = 0;
    int done = 0;
    bool alive = true;
    FloatTween(10.0f, 1.0f)->SetTarget(&owner).OnComplete([&] { ++done; });
    FloatTween(10.0f, 1.0f)->SetTarget(&owner);
    float other = 0.0f;
    Tweens::FromTo(0.0f, 1.0f, 1.0f, [&](const float& v) { other = v; })->SetAlive([&] { return alive; });
    EXPECT_TRUE(TweenRunner::Instance().IsTweening(&owner));
    // Only the address of owner matters, as a key. Both tweens carrying it are counted and dropped
    // without their callback, while the one without a target stays.
    EXPECT_EQ(TweenRunner::Instance().KillTarget(&owner), 2u);
    EXPECT_FALSE(TweenRunner::Instance().IsTweening(&owner));
    alive = false; // its object went away: no more writes, no callback
    Frame(0.5f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletionMayChainANewTweenThatRunsFromTheNextFrame) {
    // The callback adds a tween while the runner is in the middle of its update. If the new one
    // also ran in that frame, its 0.5 s would already have brought mValue back to 0.
    FloatTween(10.0f, 0.5f)->SetEase(Ease::Linear).OnComplete([this] {
        FloatTween(0.0f, 0.5f)->SetEase(Ease::Linear);
    });
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mValue, 10.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(mValue, 5.0f);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndReturnsHome) {
    glm::vec3 pos(1.0f, 2.0f, 3.0f);
    const glm::vec3 home = pos;
    Tweens::Shake([&] { return pos; }, [&](const glm::vec3& v) { pos = v; }, 1.0f, glm::vec3(0.5f), 10, 90.0f, true);
    float earlyMax = 0.0f, lateMax = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        Frame(0.01f);
        float d = glm::length(pos - home);
        // Strength limits each axis, so the furthest corner is 0.5 * sqrt(3), about 0.87, from
        // home.
        EXPECT_LE(d, 0.5f * std::sqrt(3.0f) + 1e-4f);
        if (i <= 30) earlyMax = std::max(earlyMax, d);
        if (i > 70) lateMax = std::max(lateMax, d);
    }
    EXPECT_GT(earlyMax, 0.2f);
    EXPECT_LT(lateMax, earlyMax * 0.5f);
    EXPECT_FLOAT_EQ(pos.x, home.x);
    EXPECT_FLOAT_EQ(pos.y, home.y);
    EXPECT_FLOAT_EQ(pos.z, home.z);
}

// A scene that outlives main (a static, or one a static owns, as a benchmark
// keeps its game) is torn down after every static made later, the tween
// runner among them; its objects' tweens must still be killable then. The
// process is run afresh, so the runner is made after the scene as there.
TEST(TweenTeardownTest, AStaticSceneWithTweensExitsCleanly) {
    // This style starts the test binary again for the child. A plain fork would inherit the runner
    // that earlier tests had already created, and the order of destruction would differ. The
    // fixture is avoided for the same reason, as its SetUp touches the runner first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static Scene scene;
            GameObject* coin = scene.CreateObject("coin");
            TransformTweens::Move(coin->transform(), glm::vec3(1.0f, 2.0f, 3.0f), 5.0f);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
