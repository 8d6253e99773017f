#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kRow = "Win_AchievementV2Window/Root/BG/List/Content/AchievementItem_";

std::vector<std::string> Play(const TempDir& dir, const std::string& script) {
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.OutLines();
}

} // namespace

// The floor's new products and 100 sales reach the first achievement: its row offers the
// claim, the claim shows what it pays and raises the floor's price by the
// row's 5 % for good, also after a restart; the row then shows its badge.
TEST(AchievementWindowTest, ClaimingRaisesTheFloorPriceForGood) {
    TempDir dir("achievementwin");
    auto lines = Play(dir, "frames 2\nunlock 1\nget floor 1 price\nadvance 0.6\n"
                           "visible Win_MainWindow/Root/Bottom/Bar/btnAchievement/goAchievementHint\n"
                           "earn 1 100\nadvance 0.6\n"
                           "visible Win_MainWindow/Root/Bottom/Bar/btnAchievement/goAchievementHint\n"
                           "click Win_MainWindow/Root/Bottom/Bar/btnAchievement\nadvance 0.5\n"
                           "text " + kRow + "0/Bg/txtDesc\ntext " + kRow + "0/Bg/txtReward\n"
                           "text " + kRow + "0/Bg/txtProgress\nvisible " + kRow + "0/Bg/btnClaim/goInactive\n"
                           "visible " + kRow + "1/Bg/btnClaim/goInactive\n"
                           "click " + kRow + "1/Bg/btnClaim\nget window AchievementCompleteWindow\n"
                           "click " + kRow + "0/Bg/btnClaim\nget window AchievementCompleteWindow\n"
                           "text Win_AchievementCompleteWindow/Root/BG/txtTip\nget floor 1 price\n"
                           "advance 0.5\nclick Win_AchievementCompleteWindow/Root/BG/btnOK\nadvance 0.5\n"
                           "get window AchievementCompleteWindow\nvisible " + kRow + "0/Bg/goCompleted\n"
                           "visible " + kRow + "0/Bg/btnClaim\n");
    ASSERT_EQ(lines.size(), 27u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[2], "ok 20");
    EXPECT_EQ(lines[4], "ok false");
    EXPECT_EQ(lines[7], "ok true");
    EXPECT_EQ(lines[10], "ok Make and sell 100 products on the first floor");
    EXPECT_EQ(lines[11], "ok Reward: profit +5%");
    EXPECT_EQ(lines[12], "ok 100/100");
    EXPECT_EQ(lines[13], "ok false");
    EXPECT_EQ(lines[14], "ok true");
    EXPECT_EQ(lines[16], "ok closed"); // the covered claim of an unreached row does nothing
    EXPECT_EQ(lines[18], "ok open");
    EXPECT_EQ(lines[19], "ok Reward: Factory 1 profit +5%");
    EXPECT_EQ(lines[20], "ok 20.9999990463257"); // 20 x 1.05 in single precision
    EXPECT_EQ(lines[24], "ok closed");
    EXPECT_EQ(lines[25], "ok true");
    EXPECT_EQ(lines[26], "ok false");

    auto again = Play(dir, "frames 2\nget floor 1 price\nget achievement 101\n");
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1], "ok 20.9999990463257");
    EXPECT_EQ(again[2], "ok Complete 100/100");
}
