/*
 * Tests the analytics service, which keeps events in memory and, when started with a directory,
 * appends each one to analytics.jsonl as a line of JSON. The simulated clock makes the time stamps
 * exact. The service is a singleton, so SetUp and TearDown both stop it and clear its events;
 * otherwise a test would see those of the one before.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/analytics/AnalyticsService.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives one entry per line without its newline; a file that cannot be opened gives an empty list,
// so callers check the size before they index.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs and tests apart, even when they go on at the
        // same time.
        mDir = fs::temp_directory_path() /
               ("kiln_analytics_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        Engine::Clock::UseSimulated(63'000'000'000.0);
        Engine::AnalyticsService::Instance().Stop();
        Engine::AnalyticsService::Instance().ClearEvents();
    }
    void TearDown() override {
        // Stopped before the directory is removed, so the service no longer writes there.
        Engine::AnalyticsService::Instance().Stop();
        Engine::AnalyticsService::Instance().ClearEvents();
        Engine::Clock::Reset();
        fs::remove_all(mDir);
    }
    fs::path mDir;
};

TEST_F(AnalyticsServiceTest, AppendsOneJsonLinePerEventWithWallSeconds) {
    auto& service = Engine::AnalyticsService::Instance();
    ASSERT_TRUE(service.Start(mDir.string()));
    service.DesignEvent("FloorUnlock:0002_007");
    Engine::Clock::AddOffset(5);
    service.DesignEvent("FactoryUnlock:0003");

    // Read while the service is still running, so each event must have reached the file by the
    // time DesignEvent returns.
    const auto lines = ReadLines(mDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"t":63000000000,"event":"FloorUnlock:0002_007"})");
    EXPECT_EQ(lines[1], R"({"t":63000000005,"event":"FactoryUnlock:0003"})");
    ASSERT_EQ(service.Events().size(), 2u);
    EXPECT_EQ(service.Events()[1].mName, "FactoryUnlock:0003");

    // A restart appends to what an earlier session wrote.
    service.Stop();
    // The two lines of the first session stay, and the new event makes three; a file truncated on
    // start would hold one.
    ASSERT_TRUE(service.Start(mDir.string()));
    service.DesignEvent("PrestigeUp:0001_002_003");
    EXPECT_EQ(ReadLines(mDir / "analytics.jsonl").size(), 3u);
}

TEST_F(AnalyticsServiceTest, NamesNeedingEscapesStayValidJson) {
    auto& service = Engine::AnalyticsService::Instance();
    ASSERT_TRUE(service.Start(mDir.string()));
    const std::string name = "quote\" back\\ nl\n tab\t 中文";
    service.DesignEvent(name);
    // The byte 0xff never occurs in UTF-8, so this name cannot come back unchanged. The test
    // therefore asks only that the line is valid JSON, while the first name must survive the round
    // trip exactly.
    service.DesignEvent(std::string("bad \xff byte"));

    const auto lines = ReadLines(mDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u) << "a newline inside a name must not split the line";
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], name);
    EXPECT_TRUE(nlohmann::json::accept(lines[1]));
}

TEST_F(AnalyticsServiceTest, WithoutDirectoryEventsStayInMemoryOnly) {
    auto& service = Engine::AnalyticsService::Instance();
    ASSERT_TRUE(service.Start(""));
    service.DesignEvent("FactoryUpLevel:0001_002");
    ASSERT_EQ(service.Events().size(), 1u);
    EXPECT_EQ(service.Events()[0].mWallSeconds, 63'000'000'000);
    EXPECT_TRUE(service.FilePath().empty());
    EXPECT_TRUE(fs::is_empty(mDir));
}

TEST_F(AnalyticsServiceTest, UnwritableDirectoryIsReportedAndEventsAreKept) {
    auto& service = Engine::AnalyticsService::Instance();
    // A regular file stands where a parent directory is needed, so the path below it can never be
    // created, whatever rights the test runs with.
    const fs::path notADir = mDir / "file";
    std::ofstream(notADir) << "x";
    Engine::LogCapture capture;
    EXPECT_FALSE(service.Start((notADir / "sub").string()));
    EXPECT_TRUE(capture.ContainsSubstring("Analytics cannot open"));
    service.DesignEvent("FactoryUnlock:0001");
    service.DesignEvent("FactoryUnlock:0002");
    // The failed start does not stop the recording in memory.
    EXPECT_EQ(service.Events().size(), 2u);
    EXPECT_EQ(capture.Lines().size(), 1u) << "one failure line, not one per event";
}

} // namespace
