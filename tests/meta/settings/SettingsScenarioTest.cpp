#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

// The main window's way into the settings.
const std::string kOpen = "click Win_MainWindow/Root/Right/btnSettings\nframes 20\n";
const std::string kWin = "Win_SettingsWindow/Root/BG/";
const std::string kPage = kWin + "mGoSettingsPage/";
const std::string kLangs = "Win_LanguagesWindow/Root/BG/mBtnContainer/";

std::vector<std::string> Play(const TempDir& dir, const std::string& script) {
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.OutLines();
}

std::string Visible(const std::string& row, const char* state) {
    return "get visible " + kPage + "row" + row + "/mBtn" + row + "/mImg" + row + state + "\n";
}

} // namespace

// Each switch shows its picture from the stored setting: after a click (the
// window hears the setting change) and when the window opens in a later run.
TEST(SettingsScenarioTest, SwitchPicturesFollowTheSettingOnChangeAndAfterARestart) {
    TempDir dir("settings-switches");
    auto first = Play(dir, kOpen + Visible("Music", "On") +
                               Visible("Music", "Off") + "click " + kPage + "rowMusic/mBtnMusic\n" +
                               Visible("Music", "On") + Visible("Music", "Off") + "get music\n" + "click " +
                               kPage + "rowSound/mBtnSound\nget sound\nquit\n");
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[2], "ok true");   // music on: the "on" picture
    EXPECT_EQ(first[3], "ok false");
    EXPECT_EQ(first[5], "ok false");  // switched off while open
    EXPECT_EQ(first[6], "ok true");
    EXPECT_EQ(first[7], "ok false");
    EXPECT_EQ(first[9], "ok false");

    auto second = Play(dir, "get sound\n" + kOpen + Visible("Sound", "On") +
                                Visible("Sound", "Off") + Visible("Music", "Off") +
                                Visible("Vibration", "On") + "quit\n");
    ASSERT_EQ(second.size(), 8u) << second.size();
    EXPECT_EQ(second[0], "ok false");
    EXPECT_EQ(second[3], "ok false");
    EXPECT_EQ(second[4], "ok true");
    EXPECT_EQ(second[5], "ok true");
    EXPECT_EQ(second[6], "ok true");
}

// Only clicks: into the settings, to the language list, Chinese, and back to
// English; the titles follow at once and the current language is marked.
TEST(SettingsScenarioTest, LanguageSwitchesToChineseAndBackByClicks) {
    TempDir dir("settings-language");
    const std::string openList = "click " + kPage + "rowLanguage/mBtnLanguage\nframes 20\n";
    auto lines = Play(dir, kOpen + openList +
                               "get visible " + kLangs + "btnLang1/mark\nget visible " + kLangs + "btnLang2/mark\n" +
                               "get text " + kLangs + "btnLang2/txt\nclick " + kLangs + "btnLang2\nframes 20\n" +
                               "get language\nget window LanguagesWindow\nget text " + kWin + "Head/txtTitle\nget text " +
                               kPage + "rowLanguage/mBtnLanguage/txtLanguage\nget text " +
                               "Win_MainWindow/Root/Bottom/btnCollect/txtTitle\n" + openList + "get visible " + kLangs +
                               "btnLang2/mark\nget text " + kLangs + "btnLang1/txt\nclick " + kLangs +
                               "btnLang1\nframes 20\nget language\nget text " + kWin + "Head/txtTitle\nquit\n");
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[4], "ok true");   // English is marked
    EXPECT_EQ(lines[5], "ok false");
    EXPECT_EQ(lines[6], "ok 简体中文"); // each language in its own name
    EXPECT_EQ(lines[9], "ok Chinese");
    EXPECT_EQ(lines[10], "ok closed");
    EXPECT_EQ(lines[11], "ok 设置");
    EXPECT_EQ(lines[12], "ok 简体中文");
    EXPECT_EQ(lines[13], "ok 收取");
    EXPECT_EQ(lines[16], "ok true");  // Chinese is marked now
    EXPECT_EQ(lines[17], "ok English");
    EXPECT_EQ(lines[20], "ok English");
    EXPECT_EQ(lines[21], "ok Settings");
}

// The notation picked in the window is stored and every number follows it:
// the pile on the collect button, the balance bar.
TEST(SettingsScenarioTest, NotationIsStoredAndFollowedByTheShownNumbers) {
    TempDir dir("settings-notation");
    const std::string pile = "get text Win_MainWindow/Root/Bottom/btnCollect/txtAmount\n";
    const std::string choices = kPage + "rowNotation/Choices/";
    auto lines = Play(dir, "unlock 1\nearn 1 3000\nframes 40\n" + pile + "get notation\n" + kOpen +
                               "get text " + choices +
                               "mBtnEngineering/txtSample\nclick " + choices + "mBtnEngineering\nget visible " + choices +
                               "mBtnEngineering/mark\nget visible " + choices + "mBtnLetters/mark\nframes 40\n" + pile +
                               "notation scientific\nframes 40\n" + pile + "quit\n");
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[3], "ok 24K"); // 3000 passes at 8 coins
    EXPECT_EQ(lines[4], "ok letters");
    EXPECT_EQ(lines[7], "ok 12.3e3");
    EXPECT_EQ(lines[9], "ok true");
    EXPECT_EQ(lines[10], "ok false");
    EXPECT_EQ(lines[12].substr(0, 6), "ok 24.");
    EXPECT_NE(lines[12].find("e3"), std::string::npos) << lines[12];
    EXPECT_EQ(lines[13], "ok scientific");
    EXPECT_NE(lines[15].find("e4"), std::string::npos) << lines[15];

    auto again = Play(dir, "get notation\nget pref Global_Notation\nquit\n");
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0], "ok scientific");
    EXPECT_EQ(again[1], "ok string Scientific");
}

// Floor 1 at level 5 brings the prompt; yes hands the configured store page
// to the rating flow, which headless play only logs, and the prompt closes.
// The statistics count what was played.
TEST(SettingsScenarioTest, RatePromptAtFloorOneLevelFiveAndTheStorePage) {
    TempDir dir("settings-rate");
    auto lines = Play(dir, "unlock 1\nearn 1 20000\ncollect\nupgrade 1\nupgrade 1\nupgrade 1\nget window RateWindow\n"
                           "upgrade 1\nget window RateWindow\nframes 20\nstorepage https://example.com/kiln\n"
                           "click Win_RateWindow/Root/BG/btnYes\nframes 20\nget window RateWindow\nget stats\nquit\n");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[6], "ok closed"); // level 4
    EXPECT_EQ(lines[8], "ok open");   // level 5
    EXPECT_EQ(lines[13], "ok closed");
    // The statistics page's figures: one floor unlocked, no prestige yet.
    EXPECT_NE(lines[14].find(" floors=1 prestiges=0 levelups=0 ads=0"), std::string::npos) << lines[14];
    std::ifstream log(dir.path() / "kiln.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Rating requested: https://example.com/kiln"), std::string::npos);
}
