#include "support/KilnProcess.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(lines[3], "ok 240");
    EXPECT_EQ(lines[5], "ok 0");
    EXPECT_EQ(lines[7], "ok 340");
    EXPECT_EQ(lines[8], "ok 0");
    EXPECT_EQ(lines[9], "ok false"); // no factory before the first
    EXPECT_EQ(lines[10], "ok 6/s");
    EXPECT_EQ(lines[13], "ok 回収");
}
