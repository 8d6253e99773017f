#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace Kiln::App {

namespace {

bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

const char* Usage() {
    return "usage: kiln [options]\n"
           "  --headless            run the game without a window\n"
           "  --seconds S           with --headless: run S seconds of game time, then quit and save\n"
           "  --dt S                with --headless: fixed frame time (default 0.016667)\n"
           "  --data-dir DIR        where the save and logs live (default $XDG_DATA_HOME/kiln\n"
           "                        or ~/.local/share/kiln)\n"
           "  --script FILE         run automation commands from FILE, one reply line each\n"
           "  --control             read automation commands from standard input\n"
           "  --clock-offset S      move the wall clock by S seconds\n"
           "  --screenshot FILE     write frame N (see --frames) as PNG and exit\n"
           "  --frames N            frame to capture with --screenshot\n"
           "  --check-tables [DIR]  check the game tables in DIR (default: the shipped ones) and exit\n"
           "  --version             print the version and exit\n"
           "  --help                print this help and exit\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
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
                double s = 0;
                if (!ParseDouble(*v, s) || s < 0) o.error = "--seconds needs a number of seconds, 0 or more";
                else o.seconds = s;
            }
        } else if (a == "--dt") {
            if (auto v = need(i, a)) {
                if (!ParseDouble(*v, o.dt) || o.dt <= 0 || o.dt > 10) o.error = "--dt needs a frame time above 0 and at most 10 seconds";
            }
        } else if (a == "--data-dir") {
            if (auto v = need(i, a)) {
                if (v->empty()) o.error = "--data-dir needs a directory";
                o.dataDir = *v;
            }
        } else if (a == "--script") {
            if (auto v = need(i, a)) o.script = *v;
        } else if (a == "--clock-offset") {
            if (auto v = need(i, a)) {
                if (!ParseDouble(*v, o.clockOffset)) o.error = "--clock-offset needs a number of seconds";
            }
        } else if (a == "--screenshot") {
            if (auto v = need(i, a)) o.screenshot = *v;
        } else if (a == "--frames") {
            if (auto v = need(i, a)) {
                if (!ParseInt(*v, o.frames) || o.frames < 1) o.error = "--frames needs a frame number, 1 or more";
            }
        } else if (a == "--check-tables") {
            o.checkTables = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkTablesDir = args[++i];
        } else {
            o.error = "unknown option " + a;
        }
    }
    if (o.error.empty() && !o.script.empty() && o.control) o.error = "--script and --control cannot be used together";
    if (o.error.empty() && !o.screenshot.empty() && o.frames < 1) o.error = "--screenshot needs --frames N";
    if (o.error.empty() && o.frames > 0 && o.screenshot.empty()) o.error = "--frames is for --screenshot";
    return o;
}

} // namespace Kiln::App
