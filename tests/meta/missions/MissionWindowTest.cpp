#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kRow = "Win_MissionV2Window/Root/BG/List/Content/MissionItem_";

std::vector<std::string> Play(const TempDir& dir, const std::string& script) {
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.OutLines();
}

// Floor 1 open and 8000 coins earned: the table's second mission (earn 5000
// in total) is complete, the first (reach floor 3) is not.
const std::string kEarned = "frames 2\nunlock 1\nearn 1 1000\ncollect\nadvance 0.5\n";

} // namespace

// The window lists the three table missions with their texts; claiming the
// finished one pays its diamonds, and the slot's next mission slides in on
// the same row once the claimed one has slid out.
TEST(MissionWindowTest, ClaimingFromTheRowPaysAndTheNextMissionSlidesIn) {
    TempDir dir("missionwin");
    auto lines = Play(dir, kEarned +
                               "visible Win_MainWindow/Root/Bottom/Bar/btnMission/goMissionHint\n"
                               "click Win_MainWindow/Root/Bottom/Bar/btnMission\nadvance 0.5\n"
                               "text " + kRow + "0/Bg/txtDesc\n"
                               "text " + kRow + "1/Bg/txtDesc\ntext " + kRow + "1/Bg/txtProgress\n"
                               "text " + kRow + "1/Bg/btnComplete/txtReward\n"
                               "click " + kRow + "1/Bg/btnComplete\nget diamonds\nget mission 1\n"
                               "advance 0.2\ntext " + kRow + "1/Bg/txtDesc\n"
                               "advance 1\ntext " + kRow + "1/Bg/txtDesc\n"
                               "visible Win_MainWindow/Root/Bottom/Bar/btnMission/goMissionHint\n");
    ASSERT_EQ(lines.size(), 20u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[5], "ok true"); // the hint dot
    EXPECT_EQ(lines[8], "ok Unlock floor 3");
    EXPECT_EQ(lines[9], "ok Earn 5K cash in total");
    EXPECT_EQ(lines[10], "ok 8.1K/5K"); // the first 100 coins count too
    EXPECT_EQ(lines[11], "ok 5");
    EXPECT_EQ(lines[13], "ok 5");
    EXPECT_EQ(lines[14], "ok C_PlayTime 0 10 6 Diamond"); // the fourth table row refills slot 1
    EXPECT_EQ(lines[16], "ok Earn 5K cash in total");    // still sliding out
    EXPECT_EQ(lines[18], "ok Play for 10m");
    EXPECT_EQ(lines[19], "ok false"); // nothing left to claim
}

// An unfinished mission is claimed only through the advert path: not at
// all while no advert can pay, and at once for a no-ads player.
TEST(MissionWindowTest, AnUnfinishedMissionIsSkippedOnlyThroughAnAdvert) {
    TempDir dir("missionskip");
    auto lines = Play(dir, kEarned + "ads never\nclick Win_MainWindow/Root/Bottom/Bar/btnMission\nadvance 0.5\n"
                               "visible " + kRow + "0/Bg/btnComplete/goADInfo\n"
                               "click " + kRow + "0/Bg/btnComplete\nget mission 0\nget diamonds\n"
                               "noad forever\nclick Win_MissionV2Window/Root/BG/btnClose\nadvance 0.5\n"
                               "click Win_MainWindow/Root/Bottom/Bar/btnMission\nadvance 0.5\n"
                               "visible " + kRow + "0/Bg/btnComplete/goADInfo\n"
                               "click " + kRow + "0/Bg/btnComplete\nget mission 0\nget diamonds\n");
    ASSERT_EQ(lines.size(), 21u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[8], "ok false");
    EXPECT_EQ(lines[10], "ok T_ReachFloor 1 3 5 Diamond");
    EXPECT_EQ(lines[11], "ok 0");
    EXPECT_EQ(lines[17], "ok true");
    EXPECT_EQ(lines[19], "ok C_PlayTime 0 10 6 Diamond"); // the next table row not yet offered
    EXPECT_EQ(lines[20], "ok 5");
}
