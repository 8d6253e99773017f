// The automation line reader: any line must be split into words, run
// against commands that read their words through CommandArgs, and answered
// with exactly one reply line. Built with -DKILN_FUZZ=ON (see scripts/fuzz).
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Engine::CommandArgs;
using Engine::CommandReply;
using Args = std::vector<std::string>;

// Registers commands that cover the integer, number and boolean readers, plus a value that returns
// its words. The handlers for count and wait trap if a reader accepts something outside the limits
// it was given.
void Setup(Engine::CommandRegistry& r) {
    r.AddCommand("count", "N", [](const Args& a) {
        if (a.size() != 1) return CommandReply::Error("usage: count N");
        auto n = CommandArgs::Int("N", a[0], -5, 100000);
        // These limits must match the ones passed to Int: an input of -6 has to come back as an
        // error, not as a value.
        if (n && (*n < -5 || *n > 100000)) __builtin_trap();
        return n ? CommandReply::Ok(std::to_string(*n)) : CommandReply::Error(n.error);
    });
    r.AddCommand("wait", "SECONDS", [](const Args& a) {
        if (a.size() != 1) return CommandReply::Error("usage: wait SECONDS");
        auto s = CommandArgs::Number("SECONDS", a[0], 0.0001, 10.0);
        // Written as a negated "all hold" test, so a NaN, which fails every comparison, traps too.
        if (s && !(std::isfinite(*s) && *s >= 0.0001 && *s <= 10.0)) __builtin_trap();
        return s ? CommandReply::Ok() : CommandReply::Error(s.error);
    });
    r.AddCommand("flag", "true|false", [](const Args& a) {
        // Any word count but one skips the reader, so a[0] is not touched on an empty list.
        auto b = a.size() == 1 ? CommandArgs::Bool("flag", a[0]) : Engine::ArgValue<bool>{};
        return b ? CommandReply::Ok() : CommandReply::Error("usage: flag true|false");
    });
    r.AddValue("echo", "WORDS", [](const Args& a) -> std::optional<std::string> {
        std::string out;
        // Sends input bytes back out, which puts the single-line check on the reply to work.
        for (const auto& w : a) out += w + " ";
        return out;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer calls this function many times in one process; the static makes registration
    // happen only once.
    static Engine::CommandRegistry& registry = [] () -> Engine::CommandRegistry& {
        Setup(Engine::CommandRegistry::Instance());
        return Engine::CommandRegistry::Instance();
    }();
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (auto reply = registry.Execute(line)) {
        const std::string text = reply->Line();
        if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos) __builtin_trap();
        // rfind with position 0 is a "starts with" test. AutomationDriver::Run counts failures by
        // the same "error" prefix.
        if (text.rfind(reply->ok ? "ok" : "error", 0) != 0) __builtin_trap();
    }
    return 0;
}
