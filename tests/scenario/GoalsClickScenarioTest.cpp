#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// A player who only clicks: opens floor 1 from its panel, lets it work, claims
// the first achievement from its window and sees floor 1's price rise by its
// 5 %, closes the interstitial that follows, then skips the first mission for
// a rewarded advert from the mission window and is paid its diamonds. Only
// reads, the wait and the simulated advert network's readiness are not clicks.
TEST(GoalsClickScenarioTest, ClaimAnAchievementAndAMissionByClicks) {
    TempDir dir("scenario-goals");
    const std::string ach = "Win_AchievementV2Window/Root/BG/";
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "frames 2\nclick FactoryUnlockUI/Unlock/mBtnUnlockFloor\nadvance 40\n"
                     "get achievement 101\nget floor 1 price\n"
                     "click Win_MainWindow/Root/Bottom/btnCollect\n"
                     "visible Win_MainWindow/Root/Bottom/Bar/btnAchievement/goAchievementHint\n"
                     "click Win_MainWindow/Root/Bottom/Bar/btnAchievement\nadvance 0.5\n"
                     "click " + ach + "List/Content/AchievementItem_0/Bg/btnClaim\nadvance 0.5\n"
                     "text Win_AchievementCompleteWindow/Root/BG/txtTip\n"
                     "click Win_AchievementCompleteWindow/Root/BG/btnOK\nadvance 1.5\n"
                     "get window AdScreenWindow\nclick Win_AdScreenWindow/Root/closeBtn\nadvance 0.5\n"
                     "get floor 1 price\nget achievement 101\n"
                     "click " + ach + "btnClose\nadvance 0.5\n"
                     "ads ready\nclick Win_MainWindow/Root/Bottom/Bar/btnMission\nadvance 0.5\n"
                     "get mission 0\nget diamonds\n"
                     "click Win_MissionV2Window/Root/BG/List/Content/MissionItem_0/Bg/btnComplete\nadvance 6\n"
                     "click Win_AdScreenWindow/Root/closeBtn\nadvance 1\nget diamonds\nget mission 0\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 32u) << r.out;
    EXPECT_EQ(lines[3], "ok Doing 100/100");
    EXPECT_EQ(lines[4], "ok 20");
    EXPECT_EQ(lines[6], "ok true"); // the hint dot
    EXPECT_EQ(lines[11], "ok Reward: Factory 1 profit +5%");
    EXPECT_EQ(lines[14], "ok open"); // the interstitial after the completion window
    EXPECT_EQ(lines[17], "ok 20.9999990463257");
    EXPECT_EQ(lines[18], "ok Complete 100/100");
    EXPECT_EQ(lines[24], "ok T_ReachFloor 1 3 5 Diamond");
    EXPECT_EQ(lines[25], "ok 0");
    EXPECT_EQ(lines[30], "ok 5");
    EXPECT_EQ(lines[31].rfind("ok C_PlayTime ", 0), 0u) << lines[31]; // the slot's next table mission
}
