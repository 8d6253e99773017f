/*
 * Checks the process-wide clock both as a system reading and as a simulated one. Readings are
 * local seconds since year one: Unix seconds plus the zone's offset plus kUnixEpochSeconds. The
 * mode and time are static state, so the fixture resets them after each test and a simulated time
 * cannot leak into the next.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

using Engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, SystemReadingIsLocalSecondsSinceYearOne) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    double expected = static_cast<double>(now + local.tm_gmtoff + Clock::kUnixEpochSeconds);
    EXPECT_NEAR(Clock::SystemLocalSecondsDouble(), expected, 2.0);
    EXPECT_EQ(Clock::NowSeconds(), static_cast<int64_t>(Clock::NowSecondsDouble()));
}

TEST_F(ClockTest, SimulatedClockMovesOnlyWithFramesAndOffset) {
    Clock::UseSimulated(1000.0);
    EXPECT_EQ(Clock::NowSeconds(), 1000);
    Clock::Advance(0.75);
    Clock::Advance(-5.0); // a negative frame never runs time back
    EXPECT_DOUBLE_EQ(Clock::NowSecondsDouble(), 1000.75);
    Clock::AddOffset(60.0);
    EXPECT_EQ(Clock::NowSeconds(), 1060);
    // Set replaces the whole reading: the 60 seconds of offset added before do not come on top, so
    // 5000 is read and not 5060.
    Clock::Set(5000.0);
    EXPECT_EQ(Clock::NowSeconds(), 5000);
    Clock::Advance(1.0);
    EXPECT_EQ(Clock::NowSeconds(), 5001);
}

TEST_F(ClockTest, UnixStampsShiftToLocalTime) {
    Clock::UseSimulated(0.0);
    std::time_t t = 1700000000;
    std::tm local{};
    localtime_r(&t, &local);
    Clock::SetFromUnix(1700000000);
    EXPECT_EQ(Clock::NowSeconds(), 1700000000 + local.tm_gmtoff + Clock::kUnixEpochSeconds);
}
