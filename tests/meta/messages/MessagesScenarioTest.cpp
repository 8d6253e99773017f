#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

std::vector<std::string> Play(const std::string& script) {
    TempDir dir("messages");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.OutLines();
}

} // namespace

// The loading screen is gone once the game runs; the balance bar stays open
// and shows the balance.
TEST(MessagesScenarioTest, LaunchLeavesTheBalanceBarOpenAndTheLoadingScreenClosed) {
    auto lines = Play("get window LoadingWindow\nget window CoinWindow\nget coins\nget text Win_CoinWindow/Root/Coin/txtCoin\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ok closed");
    EXPECT_EQ(lines[1], "ok open");
    EXPECT_EQ(lines[2], "ok 100");
    EXPECT_EQ(lines[3], "ok 100");
}

// A toast shows 1.5 s, then fades 0.5 s. A second one replaces the text
// and keeps the first one's timing; the close button does nothing once the
// fade has started.
TEST(MessagesScenarioTest, ToastTimingIsSharedByQuickSuccessors) {
    auto lines = Play("toast Msg_CheckFailed\nadvance 1.0\ntoast Msg_NoEnoughtDiamond\nget toast\n"
                      "advance 0.6\nget toast\nclick Win_MsgTipWindow/Root/BG\nadvance 0.3\nget toast\n"
                      "advance 0.3\nget toast\n");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "ok Not enough diamonds!");
    EXPECT_EQ(lines[5], "ok Not enough diamonds!"); // fading
    EXPECT_EQ(lines[8], "ok Not enough diamonds!"); // the click changed nothing
    EXPECT_EQ(lines[10], "ok closed");             // 2.0 s after the first toast
}

TEST(MessagesScenarioTest, CloseButtonEndsTheToastEarly) {
    auto lines = Play("language German\ntoast Msg_CheckFailed\nget toast\nadvance 0.2\nclick Win_MsgTipWindow/Root/BG\n"
                      "advance 0.45\nget toast\nadvance 0.2\nget toast\n");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "ok Nicht genug Münzen!");
    EXPECT_EQ(lines[6], "ok Nicht genug Münzen!");
    EXPECT_EQ(lines[8], "ok closed");
}
