/*
 * Runs the real program headless twice on one data directory, feeding control commands in and
 * checking the reply lines. The first run switches the language and tries a bad name. The second
 * run never sets a language, so its Chinese answers can only come from what the first run stored.
 */
#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// The language switches at run time, is stored, and the next start reads it.
TEST(LanguageCommandsTest, SwitchesStoresAndRefusesUnknownNames) {
    TempDir dir("language");
    const std::string data = (dir.path() / "data").string();
    auto r = RunKiln({"--headless", "--control", "--data-dir", data},
                     "frames 5\nget term Msg_CheckFailed\nlanguage Chinese\nget term Msg_CheckFailed\n"
                     "get term Please wait, AD not ready\nget term No such term\nlanguage Klingon\nquit\n");
    ASSERT_EQ(r.exitCode, 1) << r.err; // the unknown language failed
    auto lines = r.OutLines();
    // One reply per command, eight in all; lines[0] answers "frames 5", so the checks start at
    // index 1.
    ASSERT_EQ(lines.size(), 8u) << r.out;
    EXPECT_EQ(lines[1], "ok Not enough coins!");
    EXPECT_EQ(lines[2], "ok Chinese");
    EXPECT_EQ(lines[3], "ok 金币不足！");
    EXPECT_EQ(lines[4], "ok 请稍候，广告尚未准备好");
    EXPECT_EQ(lines[5], "ok No such term");
    // A prefix match, so languages listed after Chinese can change without breaking the test.
    EXPECT_EQ(lines[6].rfind("error unknown language Klingon (languages: English, Chinese,", 0), 0u) << lines[6];

    auto again = RunKiln({"--headless", "--control", "--data-dir", data}, "frames 5\nget language\nget term Yes\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto l2 = again.OutLines();
    ASSERT_EQ(l2.size(), 4u) << again.out;
    EXPECT_EQ(l2[1], "ok Chinese");
    EXPECT_EQ(l2[2], "ok 是");
}
