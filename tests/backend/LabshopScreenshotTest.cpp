/*
 * Runs the game executable as a child process, lets a text script click its way to a window and
 * take a screenshot, then compares the picture with a stored reference. Each Shot is one picture:
 * its script, language, optional earlier run and optional clock offset. The runs of one Shot share
 * a data folder, which is how the second start finds what the first one saved.
 */
#include "StagedGame.h"
#include "support/ScreenshotCompare.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using KilnTest::BackendOutputDir;

// Used for failure messages: a log that can't be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shot {
    const char* name;
    const char* language;
    // Played first and quit, on the same save (empty: no first start).
    const char* firstStart;
    // Passed on as the value of --clock-offset; when empty, the option is left out altogether.
    const char* clockOffset;
    const char* script; // ends where the picture is taken
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

// Runs the windowed game offscreen on the script and returns the exit
// status; the log goes to stderr.txt beside the data.
int RunWindowed(const std::filesystem::path& dir, const char* step, const std::string& script, const std::string& extra) {
    const std::filesystem::path file = dir / (std::string(step) + ".txt");
    std::ofstream(file) << script;
    // The shell sets both SDL drivers for this one process, so no display or sound device is
    // needed. The log is opened for appending, so a second run keeps the first run's lines.
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + KILN_EXE +
                                "' --window 540x960 --data-dir '" + (dir / "data").string() + "' --script '" + file.string() + "' " +
                                extra + " 2>>'" + (dir / "stderr.txt").string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: an exit with 1 typically arrives as 256
    // and is decoded to 1 here. Anything but a normal exit becomes -1, which fails the callers'
    // check for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LabshopScreenshotTest : public ::testing::TestWithParam<Shot> {};

// Each window of the research, offline, shop and wheel set, drawn by the
// game itself over the first factory, in English and in Chinese.
TEST_P(LabshopScreenshotTest, WindowMatchesTheReference) {
    const Shot& shot = GetParam();
    const std::filesystem::path dir = BackendOutputDir() / (std::string(shot.name) + "-run");
    // A save left by an earlier run would change what the game shows, so each Shot starts from an
    // empty folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (shot.firstStart[0] != '\0') {
        ASSERT_EQ(RunWindowed(dir, "first", std::string(shot.firstStart) + "quit\n", ""), 0) << ReadFile(dir / "stderr.txt");
    }
    const std::filesystem::path png = BackendOutputDir() / (std::string(shot.name) + ".png");
    // With the old picture gone, a run that exits with 0 but writes no screenshot can't be
    // compared by way of a stale file.
    std::filesystem::remove(png);
    const std::string script = std::string("language ") + shot.language + "\n" + shot.script + "screenshot " +
                               png.string() + "\nquit\n";
    const std::string extra = shot.clockOffset[0] != '\0' ? std::string("--clock-offset ") + shot.clockOffset : "";
    ASSERT_EQ(RunWindowed(dir, "second", script, extra), 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(KilnTest::ExpectMatchesReference(png.string(),
                                                 std::string(KILN_BACKEND_REFERENCE_DIR) + "/" + shot.name + ".png"));
    // Reached even when the comparison fails, as that is an EXPECT; a failed ASSERT above returns
    // early and leaves the folder and its log for inspection. The picture lies outside the folder
    // and stays.
    std::filesystem::remove_all(dir);
}

constexpr const char* kLabs = "unlock 1\nadvance 2\nclick Win_MainWindow/Root/Bottom/Bar/btnLabs\nframes 40\n";
constexpr const char* kShop = "unlock 1\nadvance 2\nclick Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 40\n";
constexpr const char* kWheel =
    "unlock 1\nadvance 2\nclick Win_MainWindow/Root/Bottom/Bar/btnShop\nframes 40\n"
    "click Win_ShopV2Window/Root/BG/btnWheel\nframes 40\n";
// No click is needed here: these Shots have played and quit once before, and the second start runs
// with a shifted clock.
constexpr const char* kOffline = "advance 2\n";

INSTANTIATE_TEST_SUITE_P(
    Windows, LabshopScreenshotTest,
    ::testing::Values(Shot{"labshop_research_en", "English", "", "", kLabs},
                      Shot{"labshop_research_epic_zh", "Chinese", "", "",
                           "unlock 1\nadvance 2\nclick Win_MainWindow/Root/Bottom/Bar/btnLabs\nframes 40\n"
                           "click Win_UpgradeV2Window/Root/BG/Tabs/btnEpic\nframes 5\n"},
                      Shot{"labshop_research_zh", "Chinese", "", "", kLabs},
                      Shot{"labshop_offline_en", "English", "unlock 1\n", "3600", kOffline},
                      Shot{"labshop_offline_zh", "Chinese", "unlock 1\n", "3600", kOffline},
                      Shot{"labshop_shop_en", "English", "", "", kShop},
                      Shot{"labshop_shop_zh", "Chinese", "", "", kShop},
                      Shot{"labshop_spin_en", "English", "", "", kWheel},
                      Shot{"labshop_spin_zh", "Chinese", "", "", kWheel}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
