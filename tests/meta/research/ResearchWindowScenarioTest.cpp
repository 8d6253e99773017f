#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kRow = "Win_UpgradeV2Window/Root/BG/List/Content/Item_";

} // namespace

// The Factory tab lists the current factory's rows, the Epic tab every
// global row; a level bought with coins shows at once; a row the coins do
// not cover sells nothing but offers a free level for an advert, which
// pays that row one level; an Epic row the diamonds do not cover sells
// nothing and offers no advert; coins earned meanwhile show at once.
TEST(ResearchWindowScenarioTest, TabsBuyAndAFreeLevelByAdvert) {
    TempDir dir("research-window");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "ads ready\nclick Win_MainWindow/Root/Bottom/Bar/btnLabs\nframes 30\n"
                     "get text " + kRow + "0/txtName\nget text " + kRow + "0/txtDesc\nget text " + kRow + "0/btnBuy/txtCost\n"
                     "click " + kRow + "0/btnBuy\nframes 2\nget text " + kRow + "0/txtLevel\nget text " + kRow + "0/txtProfit\n"
                     "get coins\nget visible " + kRow + "3/btnFree\nget text " + kRow + "3/btnFree/txtFree\n"
                     "click " + kRow + "3/btnBuy\nget pref Upgrade_8_LV\n"
                     "click " + kRow + "3/btnFree\nadvance 5.2\nclick Win_AdScreenWindow/Root/closeBtn\nframes 2\n"
                     "get text " + kRow + "3/txtLevel\nget pref Upgrade_8_LV\nget coins\n"
                     "click Win_UpgradeV2Window/Root/BG/Tabs/btnEpic\nframes 2\n"
                     "get text " + kRow + "0/txtName\nget text " + kRow + "0/btnBuy/txtCost\n"
                     "get visible " + kRow + "0/btnFree\nclick " + kRow + "0/btnBuy\nget pref Upgrade_1_LV\n"
                     "language Chinese\nclick Win_UpgradeV2Window/Root/BG/Tabs/btnCommon\nframes 2\n"
                     "get text " + kRow + "0/txtName\nget text " + kRow + "0/txtLevel\n"
                     "unlock 1\nearn 1 1000\ncollect\nframes 20\nget visible " + kRow + "3/btnFree\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 39u) << r.out;
    EXPECT_EQ(lines[3], "ok Fast Conveyor");
    EXPECT_EQ(lines[4], "ok Conveyors run +5% faster");
    EXPECT_EQ(lines[5], "ok 38"); // 20 x 1.86 = 37.2, shown short
    EXPECT_EQ(lines[8], "ok LV 1");
    EXPECT_EQ(lines[9], "ok +5%");
    EXPECT_NEAR(std::stod(lines[10].substr(3)), 100 - 37.2, 1e-4);
    EXPECT_EQ(lines[11], "ok true");
    EXPECT_EQ(lines[12], "ok Free +1");
    EXPECT_EQ(lines[14], "ok absent"); // the coins fall short: nothing bought
    EXPECT_EQ(lines[19], "ok LV 1");
    EXPECT_EQ(lines[20], "ok int 1");
    EXPECT_EQ(lines[21], lines[10]); // the free level cost nothing
    EXPECT_EQ(lines[24], "ok Longer Boost");
    EXPECT_EQ(lines[25], "ok 5");
    EXPECT_EQ(lines[26], "ok false");
    EXPECT_EQ(lines[28], "ok absent");
    EXPECT_EQ(lines[32], "ok 快速传送带");
    EXPECT_EQ(lines[33], "ok 等级 1");
    // Coins earned while the window is open make the row affordable at once.
    EXPECT_EQ(lines[38], "ok false");
}
