/*
 * Tests when the log turns a line into text, and which lines it keeps in memory. A line is
 * formatted once some output takes it: stderr from its threshold up, an open file, or a living
 * LogCapture. These settings are shared by the whole process, so the fixture puts them back after
 * each test.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Counts how often the log turns it into text.
struct Counted {
    // Points at a counter owned by the test, so a const or copied argument still counts in the
    // same place.
    int* formats;
};

} // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& c, format_context& ctx) const {
        // The count rises before it is printed, so the first formatting writes 1 and the second
        // writes 2.
        ++*c.formats;
        return fmt::formatter<int>::format(*c.formats, ctx);
    }
};

namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Log::OpenFile("");
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    }
};

TEST_F(LogTest, LinesAreFormattedOnlyWhenSomeOutputTakesThem) {
    int formats = 0;
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Engine::Log::Debug("nobody {0}", Counted{&formats});
    Engine::Log::Warning("nobody {0}", Counted{&formats});
    EXPECT_EQ(formats, 0);
    EXPECT_FALSE(Engine::Log::Takes(Engine::LogLevel::Debug));
    EXPECT_TRUE(Engine::Log::Takes(Engine::LogLevel::Error));

    {
        Engine::LogCapture capture;
        EXPECT_TRUE(Engine::Log::Takes(Engine::LogLevel::Debug));
        Engine::Log::Debug("captured {0}", Counted{&formats});
        EXPECT_TRUE(capture.Contains("captured 1"));
    }
    // The capture takes lines only while it lives; after the block the Error threshold of stderr
    // decides again.
    EXPECT_FALSE(Engine::Log::Takes(Engine::LogLevel::Debug));

    const auto path = std::filesystem::temp_directory_path() / ("kiln_log_" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Engine::Log::OpenFile(path.string()));
    Engine::Log::Debug("to the file {0}", Counted{&formats});
    Engine::Log::OpenFile("");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[debug] to the file 2\n");
    std::filesystem::remove(path);

    // stderr alone takes what its threshold lets through.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
    EXPECT_FALSE(Engine::Log::Takes(Engine::LogLevel::Info));
    EXPECT_TRUE(Engine::Log::Takes(Engine::LogLevel::Warning));
}

TEST_F(LogTest, TailKeepsTheLastThousandLinesInOrder) {
    Engine::LogCapture capture; // so every line is taken
    for (int i = 0; i < 2500; ++i) Engine::Log::Info("line {0}", i);
    const auto last = Engine::Log::Tail(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0], "line 2497");
    EXPECT_EQ(last[2], "line 2499");
    const auto all = Engine::Log::Tail(5000);
    ASSERT_EQ(all.size(), 1000u);
    EXPECT_EQ(all.front(), "line 1500");
    EXPECT_EQ(all.back(), "line 2499");
    EXPECT_TRUE(Engine::Log::Tail(0).empty());
}

} // namespace
