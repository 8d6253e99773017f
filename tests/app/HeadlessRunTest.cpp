#include "platform/store/PrefsStore.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Both streams joined: these checks are about what a user sees.
struct RunResult {
    int exitCode = -1;
    std::string out;
};

RunResult RunKiln(const std::string& args) {
    std::vector<std::string> words;
    std::istringstream in(args);
    for (std::string w; in >> w;) words.push_back(w);
    auto r = KilnTest::RunKiln(words);
    return {r.exitCode, r.out + r.err};
}

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("kiln-run-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    fs::path mDir;
};

} // namespace

TEST_F(HeadlessRunTest, RunsQuitsAndStoresTheVersion) {
    auto r = RunKiln("--headless --seconds 3 --data-dir " + mDir.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string error;
    auto store = Engine::PrefsStore::Open(mDir, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("Game_Version", ""), KILN_VERSION);
    EXPECT_NE(r.out.find("RefDataMgr Init End!!!"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("OnApplicationQuit"), std::string::npos) << r.out;
}

TEST_F(HeadlessRunTest, RefusesASecondGameOnTheSameDirectory) {
    fs::create_directories(mDir);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        execl(KILN_EXE, KILN_EXE, "--headless", "--data-dir", mDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the first game has finished its start sequence (it holds
    // the lock long before); a loaded machine may take seconds to start a
    // sanitized build.
    auto started = [&] {
        std::ifstream log(mDir / "kiln.log");
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return text.find("DataMgr ChangeStatus") != std::string::npos;
    };
    // The version is set right after that line, in the same frame, and a
    // quit request is only seen between frames: no further wait is needed.
    for (int i = 0; i < 1500 && !started(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(started());
    auto second = RunKiln("--headless --seconds 1 --data-dir " + mDir.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.out.find("already running"), std::string::npos) << second.out;

    // The first one quits cleanly on SIGTERM and saves.
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string error;
    auto store = Engine::PrefsStore::Open(mDir, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("Game_Version", ""), KILN_VERSION);
}

TEST_F(HeadlessRunTest, UnusableDataDirectoryFailsBeforeAnythingRuns) {
    fs::create_directories(mDir);
    { std::FILE* f = std::fopen((mDir / "file").c_str(), "w"); std::fclose(f); }
    auto r = RunKiln("--headless --seconds 1 --data-dir " + (mDir / "file" / "sub").string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("kiln: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Init Start"), std::string::npos) << r.out;
}

TEST_F(HeadlessRunTest, BadCommandLineIsExplained) {
    auto r = RunKiln("--headless --seconds nope");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("--seconds needs"), std::string::npos) << r.out;
    EXPECT_EQ(RunKiln("--version").out, std::string("kiln ") + KILN_VERSION + "\n");
}

TEST_F(HeadlessRunTest, WithoutADisplayTheWindowedGameExplainsHeadless) {
    auto r = KilnTest::RunKiln({"--data-dir", mDir.string()}, {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    // Nothing of the save was touched.
    EXPECT_FALSE(fs::exists(mDir / "prefs.sqlite3"));
}
