#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

// A first start that opens the first floor (or not) and quits, then a
// second start the given seconds later that plays the script.
std::vector<std::string> ComeBack(const TempDir& dir, bool withIncome, int awaySecs, const std::string& script) {
    auto first = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, withIncome ? "unlock 1\n" : "frames 1\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str(), "--clock-offset", std::to_string(awaySecs)},
                     script);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    return r.OutLines();
}

} // namespace

// Half a minute away pays its tenth and opens nothing; an hour away opens
// the offer of the 300 capped seconds, and the watched advert pays them
// twice more; without income nothing opens after an hour either.
TEST(OfflineWindowScenarioTest, OpensOnlyAfterMoreThanAMinuteWithIncome) {
    {
        TempDir dir("offline-30");
        auto lines = ComeBack(dir, true, 30, "advance 2\nget window OfflineWindow\n");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "ok closed");
    }
    {
        TempDir dir("offline-none");
        auto lines = ComeBack(dir, false, 3600, "advance 2\nget window OfflineWindow\nget coins\n");
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "ok closed");
        EXPECT_EQ(lines[2], "ok 100");
    }
    {
        TempDir dir("offline-hour");
        auto lines = ComeBack(dir, true, 3600,
                              "ads ready\nadvance 2\nget window OfflineWindow\nget factory incomebase\n"
                              "get text Win_OfflineWindow/Root/BG/Reward/txtCount\nget visible Win_OfflineWindow/Root/BG/Buttons/btnDiamond\n"
                              "get coins\nclick Win_OfflineWindow/Root/BG/Buttons/btnAD\nadvance 5.2\n"
                              "click Win_AdScreenWindow/Root/closeBtn\nframes 30\nget window OfflineWindow\nget coins\n");
        ASSERT_EQ(lines.size(), 13u);
        EXPECT_EQ(lines[2], "ok open");
        const double income = std::stod(lines[3].substr(3));
        // Floor 1 at level 1 earns 20 every 3.636 s: 300 s are 1650 coins.
        EXPECT_NEAR(income, 20 / 3.636, 1e-3);
        EXPECT_EQ(lines[4], "ok 1.65K");
        EXPECT_EQ(lines[5], "ok false"); // diamonds are not offered in this game
        const double before = std::stod(lines[6].substr(3));
        EXPECT_EQ(lines[11], "ok closed");
        EXPECT_NEAR(std::stod(lines[12].substr(3)), before + income * 600, income * 600 * 1e-6);
    }
}
