#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

std::vector<std::string> Play(bool debug, const std::string& script, int exitCode) {
    TempDir dir("debugcmds");
    std::vector<std::string> args{"--headless", "--control", "--data-dir", dir.str()};
    if (debug) args.push_back("--debug");
    auto r = RunKiln(args, script);
    EXPECT_EQ(r.exitCode, exitCode) << r.err;
    return r.OutLines();
}

const char* kMenus =
    "ok 60FPS 满级全部-V 满级随机-B 仅满层-M 清除 二小时-A 加钱-Q 钻石-W NoAd Gift OpenBoost-R 飞行-T Guide-Y Auto-U "
    "Rate-I News-O Achievement 面数调试 3d飘字 StartMgr StopMgr DataMgr OtherMgr CameraMgr GameLogic FacDataMgr "
    "FactViewMgr ShowFlyTxt";

} // namespace

// A shipped game registers the 28 commands in their order all the same, and
// runs none of them.
TEST(DebugCommandsTest, WithoutTheSwitchTheCommandsAreThereAndNoneRuns) {
    auto lines = Play(false, "get debug\nget debug menus\ndebug 加钱-Q\nget coins\ndebug Achievement\nget achievement 101\n", 1);
    ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "ok off");
    EXPECT_EQ(lines[1], kMenus);
    EXPECT_EQ(lines[2], "error developer commands need --debug");
    EXPECT_EQ(lines[3], "ok 100");
    EXPECT_EQ(lines[4], "error developer commands need --debug");
    EXPECT_EQ(lines[5], "ok Doing 0/100");
}

// With --debug they act: the current factory opened to the top level, money,
// every achievement reached, and the launcher's switches stopping the ticks.
TEST(DebugCommandsTest, WithTheSwitchTheCommandsAct) {
    auto lines = Play(true,
                      "get debug\nget debug menus\ndebug 满级全部-V\nget factory floors\nget floor 1 level\n"
                      "get floor 10 level\ndebug 加钱-Q\nget coins\ndebug Achievement\nget achievement 101\n"
                      "get achievement claimable\ndebug StopMgr\nget playseconds\nadvance 2\nget playseconds\n"
                      "debug StartMgr\nadvance 1.5\nget playseconds\ndebug nothing\n",
                      1);
    ASSERT_EQ(lines.size(), 19u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "ok on");
    EXPECT_EQ(lines[1], kMenus);
    EXPECT_EQ(lines[3], "ok 10");
    EXPECT_EQ(lines[4], "ok 25");
    EXPECT_EQ(lines[5], "ok 25");
    EXPECT_EQ(lines[7], "ok 1E+96");
    EXPECT_EQ(lines[9], "ok Doing 100000/100");
    EXPECT_EQ(lines[10], "ok 7");
    EXPECT_EQ(lines[14], lines[12]); // the global data is not ticked: no play time
    EXPECT_NE(lines[17], lines[14]);
    EXPECT_EQ(lines[18], "error no developer command nothing");
}
