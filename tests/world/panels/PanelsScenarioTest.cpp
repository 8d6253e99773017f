#include "support/KilnProcess.h"
#include "world/panels/FactoryUnlockUI.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

TEST(FactoryUnlockUITest, SkipCostIsFivePerWholeMinuteLeftPlusFive) {
    const struct {
        float secs;
        int diamonds;
    } cases[] = {{0.0f, 5}, {59.0f, 5}, {60.0f, 10}, {61.0f, 10}, {600.0f, 55}, {-3.0f, 5}};
    for (const auto& c : cases) EXPECT_EQ(FactoryUnlockUI::SkipCost(c.secs), c.diamonds) << c.secs;
}

namespace {

const char* kOpenThreeFloors = "click FactoryUnlockUI/Unlock/mBtnUnlockFloor\n"
                               "earn 1 100000\nclick Win_MainWindow/Root/Bottom/btnCollect\nframes 40\n"
                               "click FactoryUnlockUI/Unlock/mBtnUnlockFloor\nframes 40\n"
                               "earn 1 100000\nclick Win_MainWindow/Root/Bottom/btnCollect\nframes 40\n"
                               "click FactoryUnlockUI/Unlock/mBtnUnlockFloor\nadvance 1.5\n";

} // namespace

// Floor 1 is free, floor 3 waits a minute. Its timer runs out while the
// skip advert plays: the reward must not go to floor 4, which would then
// open unpaid at the next start.
TEST(PanelsScenarioTest, SkipAdvertEndingAfterTheTimerIsDropped) {
    TempDir dir("panels-skip");
    const std::string data = (dir.path() / "data").string();
    auto r = RunKiln({"--headless", "--control", "--data-dir", data},
                     std::string("get text FactoryUnlockUI/Unlock/mBtnUnlockFloor/mTxtUnlockFloorCost\n") +
                         kOpenThreeFloors +
                         "get floor 3 state\nget text FactoryUnlockUI/Skip/mBtnSkipByDiamond/mTxtDiamonCost\n"
                         "ads ready\nclick FactoryUnlockUI/Skip/mBtnSkipByAD\nadvance 70\nget floor 3 state\n"
                         "click Win_AdScreenWindow/Root/closeBtn\nframes 5\nget floor 4 state\n"
                         "get pref Fac_1_Floor_4_UnlockTime\nget text FloorUI/Panel/mTxtLevel\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 23u) << r.out;
    EXPECT_EQ(lines[0], "ok FREE");
    EXPECT_EQ(lines[12], "ok WaitCutDown");
    EXPECT_EQ(lines[13], "ok 5");
    EXPECT_EQ(lines[17], "ok Unlock"); // the timer ran out during the advert
    EXPECT_EQ(lines[20], "ok Lock");
    EXPECT_EQ(lines[21], "ok absent");
    EXPECT_EQ(lines[22], "ok LV 1");
    EXPECT_NE(r.err.find("Skip reward dropped: floor 3 no longer waits"), std::string::npos);
}

// Skipping by advert while the timer still runs opens the floor.
TEST(PanelsScenarioTest, SkipAdvertWatchedInTimeOpensTheFloor) {
    TempDir dir("panels-skip-ok");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     std::string(kOpenThreeFloors) +
                         "ads ready\nclick FactoryUnlockUI/Skip/mBtnSkipByAD\nadvance 5.5\n"
                         "click Win_AdScreenWindow/Root/closeBtn\nframes 5\nget floor 3 state\nget floor 4 state\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 18u) << r.out;
    EXPECT_EQ(lines[16], "ok Unlock");
    EXPECT_EQ(lines[17], "ok Lock");
}

// The floor panel's badges: none on a new floor, the top-level badge at level
// 25, where the reset window shows the picture of the prestige it leads to,
// and the prestige picture once the floor has one.
TEST(PanelsScenarioTest, BadgesFollowTheTopLevelAndThePrestige) {
    TempDir dir("panels-badges");
    std::string script = "click FactoryUnlockUI/Unlock/mBtnUnlockFloor\nframes 10\n"
                         "get visible FloorUI/Panel/mImgPrestige\nget visible FloorUI/Panel/mImgMax\n"
                         "earn 1 100000\nclick Win_MainWindow/Root/Bottom/btnCollect\nframes 40\n";
    for (int i = 0; i < 24; ++i) script += "upgrade 1\n";
    script += "advance 1\nget floor 1 level\nget visible FloorUI/Panel/mImgMax\n"
              "click FloorUI/Panel/mBtnReset\nframes 5\nget sprite Win_ResetFloorWindow/Root/BG/BG/imgIcon\n"
              "prestige 1\nadvance 1\nget visible FloorUI/Panel/mImgPrestige\nget sprite FloorUI/Panel/mImgPrestige\n";
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 41u) << r.out;
    EXPECT_EQ(lines[2], "ok false");
    EXPECT_EQ(lines[3], "ok false");
    EXPECT_EQ(lines[32], "ok 25");
    EXPECT_EQ(lines[33], "ok true");
    EXPECT_EQ(lines[36], "ok Kiln/Icons/prestige_1");
    EXPECT_EQ(lines[39], "ok true");
    EXPECT_EQ(lines[40], "ok Kiln/Icons/prestige_1");
}
