/*
 * Checks a repeating timer that adds up frame time on each Tick, calls its action on reaching the
 * target and starts again from zero. Time comes from the engine clock, so each step first begins a
 * frame of the wanted length and then ticks the timer. The tests compare the ticks on which it
 * fired, then exercise its controls.
 */
#include "framework/reactive/CountDown.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tallow::CountDown;

class CountDownTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }

    // Ticks once per step and returns the 1-based ticks on which it fired.
    static std::vector<int> FiringTicks(CountDown& timer, int& fired, const std::vector<float>& steps) {
        std::vector<int> ticks;
        for (size_t i = 0; i < steps.size(); ++i) {
            int before = fired;
            // The frame has to begin before the tick, since the timer reads the length of the
            // current frame.
            Engine::Time::BeginFrame(steps[i]);
            timer.Tick();
            if (fired != before) ticks.push_back(static_cast<int>(i) + 1);
        }
        return ticks;
    }
};

TEST_F(CountDownTest, FiresOncePerReachAndDropsTheOvershoot) {
    struct Case {
        float target;
        std::vector<float> steps;
        std::vector<int> expected;
    };
    // In the first case 0.6 + 0.6 passes 1.0 on tick 2 and the extra 0.2 is dropped, so tick 4
    // fires and tick 5 only reaches 0.6. In the last case, keeping the 2.5 left over from tick 1
    // would make tick 2 fire as well.
    const Case cases[] = {
        {1.0f, {0.6f, 0.6f, 0.6f, 0.6f, 0.6f}, {2, 4}},
        {0.0f, {0.1f, 0.0f, 0.5f}, {1, 2, 3}},
        // A long frame still fires only once.
        {0.5f, {3.0f, 0.1f, 0.4f}, {1, 3}},
    };
    for (const Case& c : cases) {
        int fired = 0;
        CountDown timer(c.target, [&] { ++fired; }, "t");
        EXPECT_EQ(FiringTicks(timer, fired, c.steps), c.expected) << "target " << c.target;
    }
}

TEST_F(CountDownTest, FollowsFrameTimeScale) {
    int fired = 0;
    CountDown timer(1.0f, [&] { ++fired; }, "scaled");
    Engine::Time::timeScale(0.0f);
    EXPECT_TRUE(FiringTicks(timer, fired, {5.0f}).empty());
    Engine::Time::timeScale(2.0f);
    // At double speed a step of 0.5 counts as 1.0 and just reaches the target; the 5.0 step at
    // scale zero added nothing.
    EXPECT_EQ(FiringTicks(timer, fired, {0.5f}), std::vector<int>{1});
}

TEST_F(CountDownTest, ControlOperations) {
    int fired = 0;
    CountDown timer(1.0f, [&] { ++fired; }, "ctl");
    FiringTicks(timer, fired, {0.7f});
    timer.Pause();
    EXPECT_TRUE(FiringTicks(timer, fired, {0.7f}).empty());
    EXPECT_FLOAT_EQ(timer._mCurTime, 0.7f);
    timer.Resume();
    // The time from before the pause still counts: 0.7 + 0.3 reaches 1.0.
    EXPECT_EQ(FiringTicks(timer, fired, {0.3f}), std::vector<int>{1});

    FiringTicks(timer, fired, {0.7f});
    timer.TryStart(); // already running: keeps its time
    EXPECT_FLOAT_EQ(timer._mCurTime, 0.7f);
    timer.Stop();
    EXPECT_FALSE(timer.mEnable);
    EXPECT_EQ(timer._mCurTime, 0.0f);
    // Set by hand so that the zero checked below must come from TryStart and not from the earlier
    // Stop.
    timer._mCurTime = 0.4f;
    timer.TryStart(); // stopped: starts from zero
    EXPECT_TRUE(timer.mEnable);
    EXPECT_EQ(timer._mCurTime, 0.0f);
    FiringTicks(timer, fired, {0.7f});
    timer.Reset();
    EXPECT_EQ(timer._mCurTime, 0.0f);
    timer.Pause();
    timer.Begin();
    EXPECT_TRUE(timer.mEnable);

    // A target of zero is reached on the first tick, so this goes through the firing path with no
    // action to call.
    CountDown silent(0.0f, nullptr, "no action");
    Engine::Time::BeginFrame(0.1f);
    silent.Tick();
    EXPECT_EQ(silent._mCurTime, 0.0f);
}

} // namespace
