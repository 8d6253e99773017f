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
// Their shortcut keys, in the same order.
const char* kKeys = "ok - V B M - A Q W - - R T Y U I O - - - - - - - - - - - -";

} // namespace

// A shipped game registers the 28 commands in their order all the same, and
// runs none of them.
TEST(DebugCommandsTest, WithoutTheSwitchTheCommandsAreThereAndNoneRuns) {
    auto lines = Play(false,
                      "get debug\nget debug menus\ndebug 加钱-Q\nget coins\ndebug Achievement\nget achievement 101\n"
                      "get debug keys\n",
                      1);
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "ok off");
    EXPECT_EQ(lines[1], kMenus);
    EXPECT_EQ(lines[2], "error developer commands need --debug");
    EXPECT_EQ(lines[3], "ok 100");
    EXPECT_EQ(lines[4], "error developer commands need --debug");
    EXPECT_EQ(lines[5], "ok Doing 0/100");
    EXPECT_EQ(lines[6], kKeys);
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

// Switching the world's tick off freezes the factory on show, not only its
// logic: products stop on their paths (so no check point pays into the
// pile), the car sent off by a collect stays away past its three-second
// trip, and switching back on resumes both from where they stood.
TEST(DebugCommandsTest, TheWorldStandsStillWhileItsTickIsOff) {
    const struct {
        const char* off;
        const char* on;
    } cases[] = {{"StopMgr", "StartMgr"}, {"FactViewMgr", "FactViewMgr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        const std::string script = std::string("unlock 1\nadvance 30\ncollect\nadvance 0.5\ndebug ") + c.off +
                                   "\nget factory pile\nget view car\nget view products InSpline\nadvance 10\n"
                                   "get factory pile\nget view car\nget view products InSpline\ndebug " +
                                   c.on + "\nadvance 10\nget factory pile\nget view car\n";
        auto lines = Play(true, script, 0);
        ASSERT_EQ(lines.size(), 16u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[6], "ok away");
        EXPECT_EQ(lines[9], lines[5]) << "the pile rose while the world stood still";
        EXPECT_EQ(lines[10], "ok away") << "the car came back while the world stood still";
        EXPECT_EQ(lines[11], lines[7]);
        EXPECT_NE(lines[14], lines[9]) << "nothing was earned after the world was switched on again";
        EXPECT_EQ(lines[15], "ok home");
    }
}
