#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs the real executable through the shell; stderr joins stdout.
RunResult RunKiln(const std::string& args) {
    std::string cmd = std::string(KILN_EXE) + " " + args + " 2>&1";
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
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
    // Wait for the first game to hold its lock (the store is opened after
    // it); a loaded machine may take seconds to start a sanitized build.
    for (int i = 0; i < 1500 && !fs::exists(mDir / "prefs.sqlite3"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
