#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Off is a threshold only: no line is written at it, so SetStderrLevel(Off)
// prints nothing (fuzzing, where every input is an error).
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

const char* LogLevelName(LogLevel level);

// The platform log. Lines go to stderr (from the stderr threshold up), to
// kiln.log in the data directory once it is opened, and to every capture.
// Tests and the automation driver read the exact texts through a capture.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);

    // Whether a line of this level reaches any output: stderr (by its
    // threshold), the log file or a sink. The formatting helpers below build
    // no text for a line nobody takes.
    static bool Takes(LogLevel level);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Format(LogLevel::Debug, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Format(LogLevel::Info, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Format(LogLevel::Warning, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Format(LogLevel::Error, f, std::forward<Args>(args)...);
    }

    // Lines below this level are not printed on stderr (they still reach the
    // file and the captures). Default: Info.
    static void SetStderrLevel(LogLevel level);
    // Opens (appending) the log file; an empty path closes it.
    static bool OpenFile(const std::string& path);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    // The last lines written that some output took, oldest first, for
    // "log TAIL N".
    static std::vector<std::string> Tail(size_t count);

private:
    template <typename... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
        if (!Takes(level)) return;
        // Most lines fit the inline buffer, so a line costs no allocation.
        fmt::memory_buffer text;
        fmt::format_to(fmt::appender(text), f, std::forward<Args>(args)...);
        Write(level, std::string_view(text.data(), text.size()));
    }
};

// Collects every line written while it lives. Not thread-safe, like the game.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return mLines; }
    bool Contains(std::string_view exactLine) const;
    bool ContainsSubstring(std::string_view part) const;
    size_t Count(std::string_view exactLine) const;
    void Clear() { mLines.clear(); }

private:
    int mToken;
    std::vector<std::string> mLines;
};

} // namespace Engine
