/*
 * Drives the automation driver with text commands and compares its answers and its effect on a
 * fake game that only counts frames and keeps flags. Further tests cover the word splitter, values
 * added to the shared command registry, and the command line options. The simulated clock and the
 * registry belong to the whole process, so a test that changes either puts it back at its end.
 */
#include "app/AutomationDriver.h"
#include "app/GameControl.h"
#include "app/Options.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Stands in for the game: both ways of running add to one frame counter, so a test can check the
// total whichever command ran them.
class FakeGame : public Kiln::App::GameControl {
public:
    int frames = 0;
    bool focus = true;
    bool quit = false;
    void StepFrame() override { ++frames; }
    void RunFrames(int count) override { frames += count; }
    int RunSeconds(double seconds) override {
        // Adding 0.5 before the cut rounds to the nearest frame at 60 a second: 2 seconds give
        // 120.5, cut to 120, and 0 seconds give 0.
        int n = static_cast<int>(seconds * 60.0 + 0.5);
        frames += n;
        return n;
    }
    void SetFocus(bool f) override { focus = f; }
    void RequestQuit() override { quit = true; }
    // Reports what RequestQuit set, so the driver can see its own quit come back.
    bool QuitRequested() const override { return quit; }
    double FrameDelta() const override { return 1.0 / 60.0; }
};

} // namespace

TEST(AutomationDriverTest, AnswersEveryLineAndStopsAtQuit) {
    // Starts at 1000 so that "clock +60" has the exact answer 1060.
    Engine::Clock::UseSimulated(1000.0);
    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    std::istringstream in(
        "# a comment\n\nadvance 2\nadvance 0\nframes 3\nfocus false\nclock +60\nbogus 1\nquit\nframes 100\n");
    std::ostringstream out;
    int errors = driver.Run(in, out);
    // Ten lines go in and seven answers come out: the comment and the blank line get none, and
    // "frames 100" comes after quit and is not run. The unknown command is answered and the run
    // goes on to the next line.
    EXPECT_EQ(out.str(),
              "ok 120 frames\nok 0 frames\nok 3 frames\nok\nok 1060\nerror unknown command bogus (try: help)\nok\n");
    EXPECT_EQ(errors, 1);
    // 120 from "advance 2", 0 from "advance 0" and 3 from "frames 3"; the 100 after quit would
    // make it 223.
    EXPECT_EQ(game.frames, 123);
    EXPECT_FALSE(game.focus);
    EXPECT_TRUE(game.quit);
    Engine::Clock::Reset();
}

TEST(AutomationDriverTest, MalformedCommandsChangeNothing) {
    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    for (const char* line : {"advance", "advance -1", "advance x", "advance 1e9", "frames 1.5", "focus maybe",
                             "clock 5", "clock set abc", "quit now", "log TAIL", "get", "get nosuchvalue",
                             "advance \"2"}) {
        SCOPED_TRACE(line);
        // rfind with position 0 can match only at the start, so this tests for the prefix "error
        // ".
        EXPECT_EQ(driver.Execute(line).rfind("error ", 0), 0u);
    }
    // Checked once after the whole list: a single command that acted before it was refused would
    // show here.
    EXPECT_EQ(game.frames, 0);
    EXPECT_TRUE(game.focus);
    EXPECT_FALSE(game.quit);
}

// The clock keeps to the years 1 to 9999: a stamp beyond them would
// overflow the integers the save keeps its stamps in.
TEST(AutomationDriverTest, TheClockStaysWithinItsYears) {
    Engine::Clock::UseSimulated(63800000000.0);
    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    // Absolute and relative changes are both bounded. From 63800000000, "clock -63800000001" would
    // land on -1, one second below the lowest accepted value.
    for (const char* line : {"clock set 9223372036854775807", "clock set -9223372036854775808", "clock set 253402300800",
                             "clock +1e308", "clock -1e308", "clock -63800000001", "clock +300000000000"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(driver.Execute(line).rfind("error ", 0), 0u);
        // A refused command leaves the clock where it was, so each line starts from the same time.
        EXPECT_EQ(Engine::Clock::NowSeconds(), 63800000000);
    }
    // The lower bound itself is allowed: the same amount is taken away and 0 is left.
    EXPECT_EQ(driver.Execute("clock -63800000000"), "ok 0");
    EXPECT_EQ(driver.Execute("clock set 0").rfind("ok ", 0), 0u);
    // One more than the largest accepted count; the answer names the range and repeats the word it
    // refused.
    EXPECT_EQ(driver.Execute("frames 10000001"), "error N must be a whole number from 0 to 10000000: 10000001");
    Engine::Clock::Reset();
}

// Without a window there is no frame to write, and the answer says how to
// get one.
TEST(AutomationDriverTest, ScreenshotWithoutAWindowSaysWhatItNeeds) {
    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    EXPECT_EQ(driver.Execute("screenshot out.png"),
              "error screenshot needs a window (run without --headless or with SDL_VIDEODRIVER=offscreen)");
    EXPECT_EQ(driver.Execute("screenshot").rfind("error ", 0), 0u);
}

TEST(AutomationDriverTest, QuotedWordsAndRegisteredValues) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Inside quotes \" and \\ stand for themselves; any other backslash, and
    // every backslash outside quotes, is kept as it is.
    for (const Case& c : {Case{R"(click "Root/A B/btn" x\y "say \"hi\"")", {"click", "Root/A B/btn", "x\\y", "say \"hi\""}},
                          Case{R"(type "C:\\dir\\" "a\nb")", {"type", "C:\\dir\\", "a\\nb"}},
                          Case{R"(type "\\\"")", {"type", "\\\""}},
                          Case{R"(a\\b)", {"a\\\\b"}}}) {
        auto words = Engine::CommandRegistry::Tokenize(c.line);
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    // The last quote is escaped and so belongs to the word; the quoted part never ends and the
    // whole line is refused.
    EXPECT_FALSE(Engine::CommandRegistry::Tokenize(R"(type "ends in \")")) << "an escaped quote does not close";

    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    // Added to the registry the whole process shares, which is where the driver's "get" finds it.
    Engine::CommandRegistry::Instance().AddValue("answer", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        // An empty optional is how a value refuses its arguments; the driver turns it into "error
        // no such answer" below.
        if (!a.empty()) return std::nullopt;
        return "42\nnot a second line";
    });
    // The line break becomes a space, so that one command still gets one line of answer.
    EXPECT_EQ(driver.Execute("get answer"), "ok 42 not a second line");
    EXPECT_EQ(driver.Execute("get answer extra"), "error no such answer");
    // Without this the value would stay registered for the tests that run later in the process.
    Engine::CommandRegistry::Instance().RemoveValue("answer");
}

TEST(OptionsTest, ParsesAndRefuses) {
    using Kiln::App::ParseOptions;
    auto o = ParseOptions({"--headless", "--seconds", "130", "--dt", "0.02", "--data-dir", "/tmp/x", "--clock-offset", "-3600"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 130.0);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.clockOffset, -3600.0);
    EXPECT_TRUE(ParseOptions({"--check-tables"}).checkTables);
    EXPECT_EQ(ParseOptions({"--check-tables", "mods"}).checkTablesDir, "mods");
    const auto window = ParseOptions({"--window", "1280x720"});
    EXPECT_TRUE(window.error.empty()) << window.error;
    EXPECT_EQ(window.windowWidth, 1280);
    EXPECT_EQ(window.windowHeight, 720);

    // The first entry spells out its type because a nested brace list has none to deduce from.
    // Besides bad single values, the list holds options that are refused for their company:
    // --script with --control, and --screenshot without --frames.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--seconds"}, {"--seconds", "-1"}, {"--dt", "0"},
                                         {"--dt", "nan"}, {"--frames", "0"}, {"--wat"}, {"--data-dir", ""},
                                         {"--script", "a", "--control"}, {"--screenshot", "a.png"},
                                         {"--frames", "5"}, {"--dt", "1e-300"}, {"--seconds", "1e300"},
                                         {"--seconds", "2592001"}, {"--clock-offset", "1e300"},
                                         {"--clock-offset", "-1e12"}, {"--screenshot", "a.png", "--frames", "100001"},
                                         {"--window", "1280"}, {"--window", "1280x"}, {"--window", "x720"},
                                         {"--window", "100x720"}, {"--window", "1280x9000"}, {"--window", "axb"}}) {
        EXPECT_FALSE(ParseOptions(bad).error.empty()) << bad[0];
    }
}

// The figure follows the process: 64 MB written between two answers show.
TEST(AutomationDriverTest, MemoryIsTheResidentSizeInMb) {
    FakeGame game;
    Kiln::App::AutomationDriver driver(game);
    // Skips the three characters of "ok " and reads the number after them.
    auto mb = [&] {
        const std::string reply = driver.Execute("get memory");
        EXPECT_EQ(reply.rfind("ok ", 0), 0u) << reply;
        return std::atof(reply.c_str() + 3);
    };
    const double before = mb();
    EXPECT_GT(before, 1.0);
    std::vector<char> block(64u << 20);
    // Resident size counts pages that were touched, so one write in every 4096 bytes reaches each
    // page of that size or larger.
    for (size_t i = 0; i < block.size(); i += 4096) block[i] = static_cast<char>(i);
    const double after = mb();
    // The bounds leave room around 64 for what else the process takes or gives back, yet a figure
    // in KB or bytes would fall far outside them.
    EXPECT_GT(after - before, 50.0);
    EXPECT_LT(after - before, 80.0);
    EXPECT_EQ(driver.Execute("get memory now"), "error no such memory");
}
