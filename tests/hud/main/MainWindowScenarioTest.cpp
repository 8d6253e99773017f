#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// The collect button takes the pile into the balance; the bar follows at its
// next refresh. Factory switches show only where there is somewhere to go.
TEST(MainWindowScenarioTest, CollectButtonFillsTheBalanceBar) {
    TempDir dir("main-window");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "unlock 1\nearn 1 30\nframes 40\nget text Win_MainWindow/Root/Bottom/btnCollect/txtAmount\n"
                     "click Win_MainWindow/Root/Bottom/btnCollect\nget factory pile\nframes 40\n"
                     "get text Win_CoinWindow/Root/Coin/txtCoin\nget text Win_MainWindow/Root/Bottom/btnCollect/txtAmount\n"
                     "get visible Win_MainWindow/Root/Bottom/btnPre\nget text Win_MainWindow/Root/Bottom/txtIncome\n"
                     "language Japanese\nframes 1\nget text Win_MainWindow/Root/Bottom/btnCollect/txtTitle\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 14u) << r.out;
    // The factory's products keep earning on their own meanwhile.
    auto number = [](const std::string& line) { return std::stod(line.substr(3)); };
    const double pile = number(lines[3]);
    EXPECT_GE(pile, 240.0);
    EXPECT_LT(number(lines[5]), 240.0);
    EXPECT_GE(number(lines[7]), 100.0 + pile);
    EXPECT_LT(number(lines[8]), 240.0);
    EXPECT_EQ(lines[9], "ok false"); // no factory before the first
    EXPECT_EQ(lines[10], "ok 6/s");
    EXPECT_EQ(lines[13], "ok あつめる");
}
