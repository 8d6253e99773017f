#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kShop = "Win_ShopV2Window/Root/BG/";
const std::string kWheel = "Win_SpinWindow/Root/BG/";

// A save that holds diamonds to spend before the game first starts.
void SeedDiamonds(const std::filesystem::path& dataDir, int diamonds) {
    std::filesystem::create_directories(dataDir);
    std::string error;
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::Open(dataDir, error);
    ASSERT_TRUE(store) << error;
    store->SetString("Global_Diamond", std::to_string(diamonds));
    ASSERT_TRUE(store->Flush());
}

} // namespace

// The shop lists the shipped items by type; a time warp pays its hour of
// income for ten diamonds, an unaffordable item says so and sells nothing,
// the toast speaks the player's language, and the wheel entry opens the
// wheel.
TEST(ShopWindowScenarioTest, TimeWarpsBoostsAndTheWayToTheWheel) {
    TempDir dir("shop-window");
    SeedDiamonds(dir.path(), 30);
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "unlock 1\nclick Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 30\n"
                     "get text " + kShop + "mTimeGroup/Items/Item_0/txtMul\n"
                     "get text " + kShop + "mTimeGroup/Items/Item_2/button/txtCost\n"
                     "get text " + kShop + "mBoostGroup/Items/Item_1/txtTitle\n"
                     "get text " + kShop + "mBoostGroup/Items/Item_1/txtMul\n"
                     "get floor 1 incomebase\nget coins\n"
                     "click " + kShop + "mTimeGroup/Items/Item_0/button\nget coins\nget diamonds\nget toast\n"
                     "click " + kShop + "mTimeGroup/Items/Item_1/button\nget diamonds\nget toast\n"
                     "language Chinese\nclick " + kShop + "mTimeGroup/Items/Item_0/button\nget toast\n"
                     "click " + kShop + "btnWheel\nframes 30\nget window SpinWindow\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 22u) << r.out;
    EXPECT_EQ(lines[3], "ok 1 Hour");
    EXPECT_EQ(lines[4], "ok 100");
    EXPECT_EQ(lines[5], "ok 2 Hours");
    EXPECT_EQ(lines[6], "ok X2");
    const double income = std::stod(lines[7].substr(3));
    const double before = std::stod(lines[8].substr(3));
    EXPECT_NEAR(std::stod(lines[10].substr(3)), before + income * 3600.0, 1e-6 * income * 3600.0);
    EXPECT_EQ(lines[11], "ok 20");
    EXPECT_EQ(lines[12].substr(0, 7), "ok Got ");
    EXPECT_EQ(lines[14], "ok 20"); // forty diamonds: refused, nothing spent
    EXPECT_EQ(lines[15], "ok Not enough diamonds!");
    EXPECT_EQ(lines[18].substr(0, 9), "ok 获得") << lines[18]; // the toast in the player's language
    EXPECT_EQ(lines[21], "ok open");
}

// A watched advert turns the wheel for three seconds; a second press while
// it turns does nothing and asks for no advert; the close button waits for
// the end; the segment drawn under the pointer is the one paid.
TEST(ShopWindowScenarioTest, TheWheelPaysTheSegmentUnderItsPointer) {
    TempDir dir("spin-window");
    std::string script = "ads ready\nunlock 1\nclick Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 30\nclick " + kShop +
                         "btnWheel\nframes 30\n";
    for (int turn = 0; turn < 3; ++turn) {
        script += "get diamonds\nget coins\nclick " + kWheel + "btnHire\nget window AdScreenWindow\nadvance 5.2\n"
                  "click Win_AdScreenWindow/Root/closeBtn\nframes 2\nget spin state\n"
                  "click " + kWheel + "btnHire\nclick " + kWheel + "btnClose\nget window AdScreenWindow\n"
                  "get window SpinWindow\nadvance 3.1\nget spin state\nget spin index\nget spin pointer\n"
                  "get diamonds\nget coins\n";
    }
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 6u + 3u * 18u) << r.out;
    for (int turn = 0; turn < 3; ++turn) {
        const size_t at = 6 + 18 * static_cast<size_t>(turn);
        SCOPED_TRACE(turn);
        EXPECT_EQ(lines[at + 3], "ok open"); // the advert screen
        EXPECT_EQ(lines[at + 7], "ok spinning");
        EXPECT_EQ(lines[at + 10], "ok closed"); // the second press asked for no advert
        EXPECT_EQ(lines[at + 11], "ok open");   // nor did the close button close
        EXPECT_EQ(lines[at + 13], "ok idle");
        EXPECT_EQ(lines[at + 14], lines[at + 15]) << "the segment paid is the one under the pointer";
        // Odd rows of the shipped wheel pay diamonds, even rows coins, once
        // the turn has ended.
        const int index = std::stoi(lines[at + 14].substr(3));
        const bool diamonds = index % 2 == 1;
        EXPECT_EQ(lines[at + 16] != lines[at], diamonds) << lines[at] << " -> " << lines[at + 16];
        EXPECT_EQ(std::stod(lines[at + 17].substr(3)) > std::stod(lines[at + 1].substr(3)), !diamonds);
    }
}

// With no wheel rows the spin button asks for no advert and nothing turns.
TEST(ShopWindowScenarioTest, AnEmptyWheelDoesNotSpin) {
    TempDir dir("spin-empty");
    TempDir assets("spin-empty-assets");
    std::filesystem::create_directories(assets.path() / "refdata");
    KilnTest::WriteFile(assets.path() / "refdata", "spin.txt", "Reward wheel: none\nIndex\tRewardType\tValue\tProbability\n");
    ::setenv("KILN_ASSETS", assets.str().c_str(), 1);
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "ads ready\nclick Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 30\nclick " + kShop +
                         "btnWheel\nframes 30\nclick " + kWheel + "btnHire\nframes 2\nget window AdScreenWindow\n"
                         "get spin state\nget spin index\nget spin pointer\n");
    ::unsetenv("KILN_ASSETS");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 11u) << r.out;
    EXPECT_EQ(lines[7], "ok closed");
    EXPECT_EQ(lines[8], "ok idle");
    EXPECT_EQ(lines[9], "ok -1");
    EXPECT_EQ(lines[10], "ok -1");
}
