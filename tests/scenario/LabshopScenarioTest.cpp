#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// A player's evening through clicks alone: a research level on the first
// day; an hour later the offline offer taken twice over for a watched
// advert, an hour's time warp bought in the shop, a turn of the wheel, a
// flying reward tapped and taken for an advert, and the first gift tip.
// The save starts with the diamonds a player would have won by then.
TEST(LabshopScenarioTest, ResearchOfflineOfferTimeWarpWheelFlyingRewardAndGiftByClicks) {
    TempDir dir("scenario-labshop");
    const std::string data = (dir.path() / "data").string();
    {
        std::filesystem::create_directories(data);
        std::string error;
        auto store = Engine::PrefsStore::Open(data, error);
        ASSERT_TRUE(store) << error;
        store->SetString("Global_Diamond", "25");
        ASSERT_TRUE(store->Flush());
    }
    const std::string labs = "Win_UpgradeV2Window/Root/BG/";
    auto day1 = RunKiln({"--headless", "--data-dir", data, "--script",
                         KilnTest::WriteFile(dir.path(), "day1.txt",
                                             "click Win_MainWindow/Root/Bottom/Bar/btnLabs\nframes 30\n"
                                             "click " + labs + "List/Content/Item_1/btnBuy\nframes 2\n"
                                             "get text " + labs + "List/Content/Item_1/txtLevel\n"
                                             "click " + labs + "btnClose\nframes 30\n"
                                             "tap 540 1100\nadvance 2\nget floor 1 state\nquit\n")});
    ASSERT_EQ(day1.exitCode, 0) << day1.out << day1.err;
    auto lines = day1.OutLines();
    ASSERT_EQ(lines.size(), 11u) << day1.out;
    EXPECT_EQ(lines[4], "ok LV 1");
    EXPECT_EQ(lines[7].rfind("ok ", 0), 0u) << "the tap hits the unlock panel";
    EXPECT_EQ(lines[9], "ok Unlock") << day1.out;

    const std::string shop = "Win_ShopV2Window/Root/BG/";
    auto day2 = RunKiln({"--headless", "--data-dir", data, "--clock-offset", "3600", "--script",
                         KilnTest::WriteFile(dir.path(), "day2.txt",
                                             "ads ready\nadvance 2\nget window OfflineWindow\nget coins\nget factory incomebase\n"
                                             "click Win_OfflineWindow/Root/BG/Buttons/btnAD\nadvance 5.2\n"
                                             "click Win_AdScreenWindow/Root/closeBtn\nframes 30\n"
                                             "get window OfflineWindow\nget coins\n"
                                             "click Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 30\n"
                                             "click " + shop + "mTimeGroup/Items/Item_0/button\nget diamonds\nget coins\n"
                                             "click " + shop + "btnWheel\nframes 30\n"
                                             "click Win_SpinWindow/Root/BG/btnHire\nadvance 5.2\n"
                                             "click Win_AdScreenWindow/Root/closeBtn\nadvance 3.5\n"
                                             "get spin state\nget spin index\nget spin pointer\n"
                                             "get pref Upgrade_6_LV\n"
                                             // Then a flying reward tapped and taken by advert, and the
                                             // first gift tip claimed.
                                             "click Win_SpinWindow/Root/BG/btnClose\nframes 30\n"
                                             "click " + shop + "btnClose\nframes 30\n"
                                             "advance 47\nget fly state\nget fly offer\n"
                                             "click Win_FlyWrapperWindow/Root/mFlyRewardTrans/btnReward\nadvance 0.4\n"
                                             "get window FlyRewardWindow\nclick Win_FlyRewardWindow/Root/bg/btnSumit\n"
                                             "advance 5.2\nclick Win_AdScreenWindow/Root/closeBtn\nframes 30\n"
                                             "get window FlyRewardWindow\nget fly buttons\n"
                                             "advance 56\nget tip row\nclick Win_MainWindow/Root/Tips/tipRoot/TipBtn_0\n"
                                             "advance 2.5\nget coins\nclick Win_TipGiftWindow/Root/BG/btnOK\nget coins\n"
                                             "get window TipGiftWindow\nquit\n")});
    ASSERT_EQ(day2.exitCode, 0) << day2.out << day2.err;
    lines = day2.OutLines();
    ASSERT_EQ(lines.size(), 51u) << day2.out;
    EXPECT_EQ(lines[2], "ok open");
    const double beforeOffer = std::stod(lines[3].substr(3));
    const double income = std::stod(lines[4].substr(3));
    EXPECT_EQ(lines[9], "ok closed");
    // The offer is the capped 300 s of income; the advert paid it twice.
    const double afterOffer = std::stod(lines[10].substr(3));
    EXPECT_NEAR(afterOffer - beforeOffer, income * 600, income * 600 * 1e-6);
    EXPECT_EQ(lines[14], "ok 15"); // ten diamonds for the hour
    EXPECT_NEAR(std::stod(lines[15].substr(3)) - afterOffer, income * 3600, income * 3600 * 1e-6);
    EXPECT_EQ(lines[22], "ok idle");
    EXPECT_NE(lines[23], "ok -1");
    EXPECT_EQ(lines[23], lines[24]) << "the segment paid is the one under the pointer";
    EXPECT_EQ(lines[25], "ok int 1"); // the research level of the first day
    EXPECT_EQ(lines[31], "ok flying");
    EXPECT_EQ(lines[35], "ok open") << lines[32] << " " << lines[33];
    EXPECT_EQ(lines[40], "ok closed") << "the advert paid the offer " << lines[32];
    EXPECT_EQ(lines[41], "ok none");
    EXPECT_EQ(lines[43].rfind("ok TipBtn_0:Gift:Cash", 0), 0u) << lines[43];
    EXPECT_GT(std::stod(lines[48].substr(3)), std::stod(lines[46].substr(3))) << "the gift paid";
    EXPECT_EQ(lines[49], "ok closed");
}
