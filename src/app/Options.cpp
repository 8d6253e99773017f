/*
 * Turns the argument list into an Options value in one pass, then checks which options may stand
 * together. The first problem found is left as text in error, which ends the pass and skips the
 * later checks, so a caller must look at error before using the other fields. Numbers go through
 * CommandArgs with a range, and each result either fills its field or hands over its message.
 */
#include "app/Options.h"

#include "platform/Clock.h"
#include "platform/automation/CommandArgs.h"

#include <cmath>

namespace Kiln::App {

namespace {

using Engine::CommandArgs;

// A month of game time: a headless run is a simulation, not a soak test.
constexpr double kMaxSeconds = 30.0 * 24 * 3600;
// Below a tenth of a millisecond a frame time no longer survives the float
// the frame loop uses, and a second would take more than 10,000 frames.
constexpr double kMinDt = 0.0001;
constexpr double kMaxDt = 10.0;
constexpr int64_t kMaxFrames = 100'000;
constexpr int64_t kMinWindowSide = 200;
constexpr int64_t kMaxWindowSide = 8192;

} // namespace

// The limits are written out by hand here and must follow the constants above: 30 days of 24 hours
// of 3600 seconds is the 2592000 shown for --seconds.
const char* Usage() {
    return "usage: kiln [options]\n"
           "  --headless            run the game without a window\n"
           "  --seconds S           with --headless: run S seconds of game time (0 to 2592000),\n"
           "                        then quit and save\n"
           "  --dt S                fixed frame time of headless runs, scripts and screenshots\n"
           "                        (0.0001 to 10, default 0.016667)\n"
           "  --data-dir DIR        where the save and logs live (default $XDG_DATA_HOME/kiln\n"
           "                        or ~/.local/share/kiln)\n"
           "  --script FILE         run automation commands from FILE, one reply line each\n"
           "  --control             read automation commands from standard input\n"
           "  --clock-offset S      move the wall clock by S seconds (keeping it within the\n"
           "                        years 1 to 9999)\n"
           "  --screenshot FILE     write frame N (see --frames) as PNG and exit\n"
           "  --frames N            frame to capture with --screenshot (1 to 100000)\n"
           "  --window WxH          the window's size in points, each side 200 to 8192 (also\n"
           "                        the size of --screenshot; default 540x960)\n"
           "  --check-tables [DIR]  check the game tables in DIR (default: the shipped ones) and exit\n"
           "  --export-save FILE    write the save (see --data-dir) to FILE as text and exit\n"
           "  --import-save FILE    replace the save with an exported FILE, if it is valid, and exit\n"
           "                        (the current save is backed up first)\n"
           "  --restore-backup [N]  list the save's backups, or restore backup N (1 = newest, 1 to 5)\n"
           "  --version             print the version and exit\n"
           "  --help                print this help and exit\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // Steps i onto the value, so the loop goes on behind it. The next argument is taken whatever
    // it looks like: "--script --headless" names a script called "--headless". With nothing left
    // it sets the error and returns null.
    auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--seconds") {
            if (auto v = need(i, a)) {
                auto s = CommandArgs::Number(a, *v, 0.0, kMaxSeconds);
                // Being optional, seconds tells "--seconds 0" from no --seconds at all: with 0 the
                // headless run steps no frame and quits, without it the run is open-ended.
                if (s) o.seconds = *s;
                else o.error = s.error;
            }
        } else if (a == "--dt") {
            if (auto v = need(i, a)) {
                auto dt = CommandArgs::Number(a, *v, kMinDt, kMaxDt);
                if (dt) o.dt = *dt;
                else o.error = dt.error;
            }
        } else if (a == "--data-dir") {
            if (auto v = need(i, a)) {
                // An empty dataDir is how Options says that the option was not given, so an
                // explicit empty value is refused.
                if (v->empty()) o.error = "--data-dir needs a directory";
                o.dataDir = *v;
            }
        } else if (a == "--script") {
            if (auto v = need(i, a)) o.script = *v;
        } else if (a == "--clock-offset") {
            if (auto v = need(i, a)) {
                // The range that keeps the clock within its years today.
                const double now = Engine::Clock::SystemLocalSecondsDouble();
                // Both bounds are rounded inwards to whole seconds. With now at 1000.4 the lowest
                // offset is -1000, which leaves the clock at 0.4 and not below zero.
                auto offset = CommandArgs::Number(a, *v, std::ceil(-now), std::floor(Engine::Clock::kMaxSeconds - now));
                if (offset) o.clockOffset = *offset;
                else o.error = offset.error + " (the clock must stay within the years 1 to 9999)";
            }
        } else if (a == "--screenshot") {
            if (auto v = need(i, a)) o.screenshot = *v;
        } else if (a == "--frames") {
            if (auto v = need(i, a)) {
                auto frames = CommandArgs::Int(a, *v, 1, kMaxFrames);
                if (frames) o.frames = static_cast<int>(*frames);
                else o.error = frames.error;
            }
        } else if (a == "--window") {
            if (auto v = need(i, a)) {
                const size_t x = v->find('x');
                // "800x600" splits at index 3 into "800" and "600". Without an x both sides are
                // still parsed, but the test for the missing x comes first, so its message is the
                // one reported.
                auto w = CommandArgs::Int(a, x == std::string::npos ? *v : v->substr(0, x), kMinWindowSide, kMaxWindowSide);
                auto h = CommandArgs::Int(a, x == std::string::npos ? "" : v->substr(x + 1), kMinWindowSide, kMaxWindowSide);
                if (x == std::string::npos) o.error = "--window needs WIDTHxHEIGHT, for example 540x960";
                else if (!w) o.error = w.error;
                else if (!h) o.error = h.error;
                else {
                    o.windowWidth = static_cast<int>(*w);
                    o.windowHeight = static_cast<int>(*h);
                }
            }
        } else if (a == "--export-save" || a == "--import-save") {
            if (auto v = need(i, a)) {
                if (v->empty()) o.error = a + " needs a file";
                (a == "--export-save" ? o.exportSave : o.importSave) = *v;
            }
        } else if (a == "--restore-backup") {
            o.restoreBackup = true;
            // The number is optional: a following argument is taken as N unless it starts with
            // "--". "--restore-backup --data-dir D" therefore leaves restoreNumber empty and
            // --data-dir is parsed as usual.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                auto n = CommandArgs::Int("N", args[++i], 1, 5);
                if (n) o.restoreNumber = static_cast<int>(*n);
                else o.error = "--restore-backup " + n.error;
            }
        } else if (a == "--check-tables") {
            o.checkTables = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkTablesDir = args[++i];
        } else {
            // Stray words land here too: in "--check-tables A B" the folder is A and B is reported
            // as unknown.
            o.error = "unknown option " + a;
        }
    }
    // Combinations are checked after the loop, so the order of the options does not matter.
    if (o.error.empty() && !o.script.empty() && o.control) o.error = "--script and --control cannot be used together";
    // A given --frames is at least 1, so 0 can only mean that it was left out.
    if (o.error.empty() && !o.screenshot.empty() && o.frames < 1) o.error = "--screenshot needs --frames N";
    if (o.error.empty() && o.frames > 0 && o.screenshot.empty()) o.error = "--frames is for --screenshot";
    // Each bool counts as 0 or 1: --export-save with --restore-backup adds up to 2 and is refused.
    const int saveOps = !o.exportSave.empty() + !o.importSave.empty() + o.restoreBackup;
    if (o.error.empty() && saveOps > 1) o.error = "--export-save, --import-save and --restore-backup are used one at a time";
    return o;
}

} // namespace Kiln::App
