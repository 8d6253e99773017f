#include "app/AutomationDriver.h"

#include "app/GameControl.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <istream>
#include <ostream>

namespace Kiln::App {

using Engine::CommandReply;

namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [ptr, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && ptr == e && std::isfinite(out);
}

bool ParseCount(const std::string& text, long long& out) {
    const char* e = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), e, out);
    return ec == std::errc() && ptr == e;
}

// Large enough for a day of 60 fps frames in one command, small enough that
// a typo cannot hang a scenario for hours.
constexpr double kMaxAdvanceSeconds = 30.0 * 24 * 3600;
constexpr long long kMaxFrames = 10'000'000;

} // namespace

AutomationDriver::AutomationDriver(GameControl& game)
    : mGame(game), mRegistry(Engine::CommandRegistry::Instance()) {
    RegisterBuiltins();
}

AutomationDriver::~AutomationDriver() {
    for (const char* name : {"advance", "frames", "clock", "focus", "quit", "log", "screenshot", "help"}) mRegistry.RemoveCommand(name);
    for (const char* name : {"time", "frame", "clock", "timescale"}) mRegistry.RemoveValue(name);
}

void AutomationDriver::RegisterBuiltins() {
    mRegistry.AddCommand("advance", "SECONDS", [this](const std::vector<std::string>& a) {
        double s = 0;
        if (a.size() != 1 || !ParseNumber(a[0], s) || s < 0 || s > kMaxAdvanceSeconds)
            return CommandReply::Error("advance needs a number of seconds from 0 to 2592000");
        int frames = mGame.RunSeconds(s);
        return CommandReply::Ok(fmt::format("{} frames", frames));
    });
    mRegistry.AddCommand("frames", "N", [this](const std::vector<std::string>& a) {
        long long n = 0;
        if (a.size() != 1 || !ParseCount(a[0], n) || n < 0 || n > kMaxFrames)
            return CommandReply::Error("frames needs a frame count from 0 to 10000000");
        mGame.RunFrames(static_cast<int>(n));
        return CommandReply::Ok(fmt::format("{} frames", n));
    });
    mRegistry.AddCommand("clock", "+SECONDS | -SECONDS | set UNIXTIME", [](const std::vector<std::string>& a) {
        if (a.size() == 2 && a[0] == "set") {
            long long unix = 0;
            if (!ParseCount(a[1], unix)) return CommandReply::Error("clock set needs a Unix time in whole seconds");
            Engine::Clock::SetFromUnix(unix);
        } else if (a.size() == 1 && !a[0].empty() && (a[0][0] == '+' || a[0][0] == '-')) {
            double s = 0;
            if (!ParseNumber(a[0], s)) return CommandReply::Error("clock needs +SECONDS, -SECONDS or set UNIXTIME");
            Engine::Clock::AddOffset(s);
        } else {
            return CommandReply::Error("clock needs +SECONDS, -SECONDS or set UNIXTIME");
        }
        return CommandReply::Ok(std::to_string(Engine::Clock::NowSeconds()));
    });
    mRegistry.AddCommand("focus", "true|false", [this](const std::vector<std::string>& a) {
        if (a.size() != 1 || (a[0] != "true" && a[0] != "false")) return CommandReply::Error("focus needs true or false");
        mGame.SetFocus(a[0] == "true");
        return CommandReply::Ok();
    });
    mRegistry.AddCommand("quit", "", [this](const std::vector<std::string>& a) {
        if (!a.empty()) return CommandReply::Error("quit takes no arguments");
        mGame.RequestQuit();
        return CommandReply::Ok();
    });
    mRegistry.AddCommand("log", "TAIL N", [](const std::vector<std::string>& a) {
        long long n = 0;
        if (a.size() != 2 || a[0] != "TAIL" || !ParseCount(a[1], n) || n < 0 || n > 1000)
            return CommandReply::Error("log needs TAIL N with N from 0 to 1000");
        auto lines = Engine::Log::Tail(static_cast<size_t>(n));
        // Lines are joined by " | " so the reply stays one line.
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? " | " : "") + lines[i];
        return CommandReply::Ok(text);
    });
    mRegistry.AddCommand("screenshot", "FILE", [this](const std::vector<std::string>& a) {
        if (a.size() != 1 || a[0].empty()) return CommandReply::Error("screenshot needs a file name");
        if (auto failure = mGame.Screenshot(a[0])) return CommandReply::Error(*failure);
        return CommandReply::Ok(a[0]);
    });
    mRegistry.AddCommand("help", "", [this](const std::vector<std::string>&) {
        std::string text = "commands:";
        for (const auto& c : mRegistry.CommandList()) text += " [" + c + "]";
        text += " values:";
        for (const auto& v : mRegistry.ValueList()) text += " [" + v + "]";
        return CommandReply::Ok(text);
    });
    mRegistry.AddValue("time", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        return fmt::format("{}", Engine::Time::timeAsDouble());
    });
    mRegistry.AddValue("frame", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        return std::to_string(Engine::Time::frameCount());
    });
    mRegistry.AddValue("clock", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        return std::to_string(Engine::Clock::NowSeconds());
    });
    mRegistry.AddValue("timescale", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        return fmt::format("{}", Engine::Time::timeScale());
    });
}

std::string AutomationDriver::Execute(std::string_view line) {
    auto reply = mRegistry.Execute(line);
    if (!reply) return {};
    return reply->Line();
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    int errors = 0;
    std::string line;
    while (!mGame.QuitRequested() && std::getline(in, line)) {
        std::string reply = Execute(line);
        if (reply.empty()) continue;
        if (reply.rfind("error", 0) == 0) ++errors;
        out << reply << '\n';
        out.flush();
    }
    return errors;
}

} // namespace Kiln::App
