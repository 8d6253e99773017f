#include "platform/SleepDetector.h"

#include <gtest/gtest.h>

// The system clock jumping ahead of the monotonic one is the machine asleep;
// frames of ordinary length, jitter and a clock set back are not.
TEST(SleepDetector, CountsOnlyTheStepsTheMonotonicClockMissed) {
    Engine::SleepDetector d;
    EXPECT_EQ(d.Frame(1000.0, 5.0), 0); // the first frame has nothing to compare
    EXPECT_EQ(d.Frame(1000.016, 5.016), 0);
    EXPECT_EQ(d.Frame(1030.0, 5.03), 0);     // half a minute: a stall or a clock nudge, not a sleep
    EXPECT_EQ(d.Frame(4630.5, 5.05), 3600);  // an hour asleep
    EXPECT_EQ(d.Frame(4630.52, 5.07), 0);    // and only once
    EXPECT_EQ(d.Frame(1000.0, 5.09), 0);     // the clock set back
}
