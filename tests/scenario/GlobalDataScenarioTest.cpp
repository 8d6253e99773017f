#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>

using KilnTest::RunKiln;
using KilnTest::TempDir;

// A first start that plays a little over two minutes and quits: what the save
// holds afterwards, and what the automation driver reports on the way.
TEST(GlobalDataScenarioTest, FreshStartPlaysTwoMinutesAndSaves) {
    TempDir dir("scenario-global");
    std::string script = KilnTest::WriteFile(dir.path(), "play.txt",
                                             "advance 130\n"
                                             "get sound\nget music\nget vibration\nget language\nget guide\n"
                                             "get status\nget playseconds\nquit\n");
    auto r = RunKiln({"--headless", "--data-dir", (dir.path() / "data").string(), "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 9u) << r.out;
    EXPECT_EQ(lines[1], "ok true");
    EXPECT_EQ(lines[2], "ok true");
    EXPECT_EQ(lines[3], "ok true");
    EXPECT_EQ(lines[4], "ok English");
    EXPECT_EQ(lines[5], "ok 1");
    EXPECT_EQ(lines[6], "ok Ready Ready");
    // The 60 s save ran twice while playing: between the start (whose own
    // save comes before the status line) and the quit's save.
    const size_t ready = r.err.find("DataMgr ChangeStatus");
    const size_t quit = r.err.find("OnApplicationQuit");
    ASSERT_NE(ready, std::string::npos) << r.err;
    ASSERT_NE(quit, std::string::npos) << r.err;
    int periodicSaves = 0;
    for (size_t at = r.err.find("DataMgr SaveData", ready); at < quit; at = r.err.find("DataMgr SaveData", at + 1))
        ++periodicSaves;
    EXPECT_EQ(periodicSaves, 2) << r.err;

    std::string error;
    auto store = Engine::PrefsStore::Open(dir.path() / "data", error);
    ASSERT_TRUE(store) << error;
    auto played = store->Get("Global_PlaySeconds");
    ASSERT_TRUE(played);
    ASSERT_EQ(Engine::KindOf(*played), Engine::PrefKind::String);
    double seconds = std::atof(std::get<std::string>(*played).c_str());
    EXPECT_NEAR(seconds, 130.0, 1.0);
    EXPECT_EQ(store->GetString("Game_Version", ""), KILN_VERSION);
    // Constructing a key never writes it.
    for (const char* key : {"Global_Sound", "Global_Music", "Global_Vibration", "Global_Lauguage", "Global_GuideLevel"})
        EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST(GlobalDataScenarioTest, ControlModeAnswersOneLineEachAndSurvivesBadInput) {
    TempDir dir("scenario-control");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()},
                     "frames 10\nadvance\nget pref Game_Version\nprefs\nclock +60\nfocus false\nfocus true\n");
    ASSERT_EQ(r.exitCode, 1) << r.err; // one line failed
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), 7u) << r.out;
    EXPECT_EQ(lines[0], "ok 10 frames");
    EXPECT_EQ(lines[1].rfind("error ", 0), 0u);
    EXPECT_EQ(lines[2], std::string("ok string ") + KILN_VERSION);
    EXPECT_NE(lines[3].find(R"("Game_Version":{"kind":"string","value":")"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[5], "ok");
    EXPECT_NE(r.err.find("OnApplicationFocus False"), std::string::npos);
}

// On the desktop the game runs on without focus, so the time it spent in the
// background was played, not away: regaining focus pays nothing, and only a
// closed game's time counts at the next start.
TEST(GlobalDataScenarioTest, UnfocusedTimeIsPlayedNotPaidAgain) {
    TempDir dir("scenario-focus");
    const std::string data = (dir.path() / "data").string();
    // Each run's simulated clock starts at the real time, so the real seconds
    // the runs take (long on a busy machine) count as away too.
    const auto realStart = std::chrono::steady_clock::now();
    auto r = RunKiln({"--headless", "--control", "--data-dir", data},
                     "unlock 1\nadvance 5\nfocus false\nadvance 600\nfocus true\nadvance 3\nget playseconds\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.err.find("passTime"), std::string::npos) << r.err;
    EXPECT_EQ(r.OutLines()[6], "ok 607"); // every whole second played, focus or not

    // Closed: the next start pays the time since the quit (its clock is a
    // thousand seconds on, the last run ended 608 simulated seconds on).
    auto again = RunKiln({"--headless", "--control", "--data-dir", data, "--clock-offset", "1000"}, "advance 2\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const size_t at = again.err.find("passTime ");
    ASSERT_NE(at, std::string::npos) << again.err;
    const long away = std::atol(again.err.c_str() + at + 9);
    const auto realSecs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - realStart);
    EXPECT_GE(away, 392);
    EXPECT_LE(away, 392 + realSecs.count() + 1); // plus the real seconds the runs took
}
