#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// A fresh game with the shipped tables: the first missions, an achievement
// that raises the first floor's price, a turn of the wheel and the first
// flying reward; then a second start on the same save.
TEST(MetaScenarioTest, MissionsAchievementsWheelAndFlyingRewardOverTwoStarts) {
    TempDir dir("scenario-meta");
    const std::string data = (dir.path() / "data").string();
    std::string script = KilnTest::WriteFile(dir.path(), "play.txt",
                                             "frames 1\n"
                                             "get mission 0\nget mission 1\n"
                                             "unlock 1\nget floor 1 price\nearn 1 700\ncollect\n"
                                             "get mission hint\nmission claim 1\nget diamonds\nget mission 1\n"
                                             "get achievement 101\nachievement claim 101\nget floor 1 price\n"
                                             "spin\nget spin state\n"
                                             "get fly state\nadvance 61\nget fly state\nquit\n");
    auto r = RunKiln({"--headless", "--data-dir", data, "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 20u) << r.out;
    // Table missions come first, in table order.
    EXPECT_EQ(lines[1], "ok T_ReachFloor 0 3 5 Diamond");
    EXPECT_EQ(lines[2], "ok T_Earn 100 5000 5 Diamond"); // the starting balance counts as earned
    EXPECT_EQ(lines[4], "ok 20");
    EXPECT_EQ(lines[7], "ok 1");
    EXPECT_EQ(lines[8], "ok true");
    EXPECT_EQ(lines[9], "ok 5");
    // The claimed slot took the next table mission whose kind no slot holds.
    EXPECT_EQ(lines[10], "ok C_PlayTime 0 10 6 Diamond");
    EXPECT_EQ(lines[11], "ok Doing 100/100");
    EXPECT_EQ(lines[12], "ok true");
    EXPECT_EQ(lines[13].substr(0, 6), "ok 20.") << lines[13]; // 5% more, in single precision
    EXPECT_NE(lines[14], "ok false");
    EXPECT_EQ(lines[15], "ok idle");
    EXPECT_EQ(lines[18], "ok flying");

    auto again = RunKiln({"--headless", "--control", "--data-dir", data},
                         "frames 1\nget mission 1\nget achievement 101\nget achievement profit 1\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    auto later = again.OutLines();
    ASSERT_EQ(later.size(), 4u) << again.out;
    EXPECT_EQ(later[1].rfind("ok C_PlayTime 1.01", 0), 0u) << later[1]; // a minute played in the first run
    EXPECT_EQ(later[2], "ok Complete 100/100");
    EXPECT_EQ(later[3], "ok 0.05");
}
