#include "backend/window/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(FramePacerTest, MeasuresDeltaAndCapsStalls) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Tick(100.0), 0.0);
    EXPECT_NEAR(pacer.Tick(100.016), 0.016, 1e-9);
    // A five-second stall advances the game by the cap only, but the raw
    // figure stays available.
    EXPECT_DOUBLE_EQ(pacer.Tick(105.016), FramePacer::kMaxDeltaSecs);
    EXPECT_NEAR(pacer.LastRawDeltaSecs(), 5.0, 1e-9);
    // A clock stepping back never gives a negative frame.
    EXPECT_DOUBLE_EQ(pacer.Tick(104.0), 0.0);
}

TEST(FramePacerTest, SleepsForTheRestOfTheSlot) {
    FramePacer pacer(50.0); // 20 ms slots
    EXPECT_DOUBLE_EQ(pacer.SleepBeforeNext(0.0), 0.0); // not started
    pacer.Tick(1.0);
    EXPECT_NEAR(pacer.SleepBeforeNext(1.005), 0.015, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.SleepBeforeNext(1.5), 0.0); // frame overran
}

TEST(FramePacerTest, NonsenseTargetFallsBackToDefault) {
    for (double fps : {0.0, -30.0, std::nan("")}) {
        FramePacer pacer(fps);
        EXPECT_DOUBLE_EQ(pacer.TargetFps(), FramePacer::kDefaultTargetFps) << fps;
    }
}

} // namespace
} // namespace Engine
