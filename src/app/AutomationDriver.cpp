/*
 * Drives the game from text lines. The constructor registers the built-in commands and values in
 * the shared registry; Run then reads a line, Execute hands it to the registry, and the handler
 * found there acts on the game, the clock or the log and returns a reply that Run prints. Handlers
 * check their words first and turn bad input into an error reply, so a wrong line does not end the
 * session. The destructor takes the built-ins out again.
 */
#include "app/AutomationDriver.h"

#include "app/GameControl.h"
#include "app/ProcessMemory.h"
#include "platform/Clock.h"
#include "platform/automation/CommandArgs.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <fmt/format.h>
#include <istream>
#include <ostream>

namespace Kiln::App {

using Engine::CommandReply;

namespace {

using Engine::CommandArgs;

// Large enough for a month of 60 fps frames in one command, small enough
// that a typo cannot hang a scenario for hours.
constexpr double kMaxAdvanceSeconds = 30.0 * 24 * 3600;
// About 46 hours of play at 60 fps. It also fits an int, so the cast in the frames command loses
// nothing.
constexpr int64_t kMaxFrames = 10'000'000;

std::string ClockUsage() {
    return "clock needs +SECONDS, -SECONDS or set UNIXTIME, within the years 1 to 9999";
}

} // namespace

// Keeps only a reference to the game, which must therefore outlive the driver.
AutomationDriver::AutomationDriver(GameControl& game)
    : mGame(game), mRegistry(Engine::CommandRegistry::Instance()) {
    RegisterBuiltins();
}

// The registry is a shared instance and several handlers capture this, so they must not stay
// behind once the driver is gone. A built-in added to RegisterBuiltins needs its name here too;
// clock stands in both lists because it is a command and a value.
AutomationDriver::~AutomationDriver() {
    for (const char* name : {"advance", "frames", "clock", "focus", "quit", "log", "screenshot", "help"}) mRegistry.RemoveCommand(name);
    for (const char* name : {"time", "frame", "clock", "timescale", "memory"}) mRegistry.RemoveValue(name);
}

void AutomationDriver::RegisterBuiltins() {
    mRegistry.AddCommand("advance", "SECONDS (0 to 2592000)", [this](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandReply::Error("usage: advance SECONDS");
        auto s = CommandArgs::Number("SECONDS", a[0], 0.0, kMaxAdvanceSeconds);
        if (!s) return CommandReply::Error(s.error);
        // The reply gives the count that RunSeconds returns, while the frames command repeats the
        // number asked for.
        int frames = mGame.RunSeconds(*s);
        return CommandReply::Ok(fmt::format("{} frames", frames));
    });
    mRegistry.AddCommand("frames", "N (0 to 10000000)", [this](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandReply::Error("usage: frames N");
        auto n = CommandArgs::Int("N", a[0], 0, kMaxFrames);
        if (!n) return CommandReply::Error(n.error);
        mGame.RunFrames(static_cast<int>(*n));
        return CommandReply::Ok(fmt::format("{} frames", *n));
    });
    mRegistry.AddCommand("clock", "+SECONDS | -SECONDS | set UNIXTIME (years 1 to 9999)",
                         [](const std::vector<std::string>& a) {
        using Engine::Clock;
        if (a.size() == 2 && a[0] == "set") {
            auto unix = CommandArgs::Int("UNIXTIME", a[1], -Clock::kUnixEpochSeconds, Clock::kMaxUnixSeconds);
            if (!unix) return CommandReply::Error(unix.error);
            // An argument within the limits above can still be refused here; that too becomes an
            // error reply.
            if (!Clock::SetFromUnix(*unix)) return CommandReply::Error("clock set " + a[1] + " would leave the years 1 to 9999");
        } else if (a.size() == 1 && !a[0].empty() && (a[0][0] == '+' || a[0][0] == '-')) {
            // Only a signed word gets here: "clock 60" falls through to the usage text, while
            // "clock -60" moves the clock back a minute.
            auto s = CommandArgs::Number("SECONDS", a[0], -Clock::kMaxSeconds, Clock::kMaxSeconds);
            if (!s) return CommandReply::Error(s.error);
            // The limits above bound the shift alone, so the resulting time is tested as well.
            // This comes before AddOffset, so a refused command leaves the clock as it was.
            if (!Clock::InRange(Clock::NowSecondsDouble() + *s))
                return CommandReply::Error("clock " + a[0] + " would leave the years 1 to 9999");
            Clock::AddOffset(*s);
        } else {
            return CommandReply::Error(ClockUsage());
        }
        // Both forms answer with the time after the change, in the clock's own seconds rather than
        // as UNIXTIME.
        return CommandReply::Ok(std::to_string(Clock::NowSeconds()));
    });
    mRegistry.AddCommand("focus", "true|false", [this](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandReply::Error("usage: focus true|false");
        auto focus = CommandArgs::Bool("focus", a[0]);
        if (!focus) return CommandReply::Error(focus.error);
        mGame.SetFocus(*focus);
        return CommandReply::Ok();
    });
    mRegistry.AddCommand("quit", "", [this](const std::vector<std::string>& a) {
        if (!a.empty()) return CommandReply::Error("quit takes no arguments");
        mGame.RequestQuit();
        return CommandReply::Ok();
    });
    mRegistry.AddCommand("log", "TAIL N (0 to 1000)", [](const std::vector<std::string>& a) {
        if (a.size() != 2 || a[0] != "TAIL") return CommandReply::Error("usage: log TAIL N");
        auto n = CommandArgs::Int("N", a[1], 0, 1000);
        if (!n) return CommandReply::Error(n.error);
        auto lines = Engine::Log::Tail(static_cast<size_t>(*n));
        // Lines are joined by " | " so the reply stays one line.
        std::string text;
        // The separator goes before every line but the first: two lines a and b give "a | b", and
        // no lines give an empty text.
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? " | " : "") + lines[i];
        return CommandReply::Ok(text);
    });
    mRegistry.AddCommand("screenshot", "FILE", [this](const std::vector<std::string>& a) {
        if (a.size() != 1 || a[0].empty()) return CommandReply::Error("screenshot needs a file name");
        // Screenshot returns a text only when it fails, so a result here is the reason to report.
        if (auto failure = mGame.Screenshot(a[0])) return CommandReply::Error(*failure);
        return CommandReply::Ok(a[0]);
    });
    mRegistry.AddCommand("help", "", [this](const std::vector<std::string>&) {
        std::string text = "commands:";
        // The lists are read when help is asked, so they include whatever else is registered at
        // that moment.
        for (const auto& c : mRegistry.CommandList()) text += " [" + c + "]";
        text += " values:";
        for (const auto& v : mRegistry.ValueList()) text += " [" + v + "]";
        return CommandReply::Ok(text);
    });
    // The built-in values take no words; with any given they return nullopt, which stands for "no
    // value" rather than an empty text.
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
    mRegistry.AddValue("memory", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        const auto mb = ProcessMemory::ResidentMb();
        // When the memory figure cannot be had, there is no value instead of a misleading zero.
        if (!mb) return std::nullopt;
        return fmt::format("{:.1f}", *mb);
    });
}

// An empty string means the line needs no answer, which Run relies on to print nothing for it.
std::string AutomationDriver::Execute(std::string_view line) {
    auto reply = mRegistry.Execute(line);
    if (!reply) return {};
    return reply->Line();
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    int errors = 0;
    std::string line;
    // The quit test comes before getline, so after a quit no further line is taken from the input.
    // The quit command's own reply is still written, since the test runs only on the next pass.
    while (!mGame.QuitRequested() && std::getline(in, line)) {
        std::string reply = Execute(line);
        if (reply.empty()) continue;
        // Only the reply's prefix decides whether a line counts as failed, so the count depends on
        // error replies beginning with "error".
        if (reply.rfind("error", 0) == 0) ++errors;
        out << reply << '\n';
        // Flushed after each reply, so that a script waiting for the answer through a pipe gets it
        // before it sends its next line.
        out.flush();
    }
    return errors;
}

} // namespace Kiln::App
