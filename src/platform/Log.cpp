#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

namespace Engine {

namespace {

struct LogState {
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    std::deque<std::string> tail;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kTailKeep = 1000;

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
    s.tail.emplace_back(text);
    if (s.tail.size() > kTailKeep) s.tail.pop_front();
    if (!s.sinks.empty()) {
        // A sink may remove itself while we dispatch.
        auto snapshot = s.sinks;
        for (auto& [token, sink] : snapshot) sink(level, text);
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int token = s.nextToken++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) { State().sinks.erase(token); }

std::vector<std::string> Log::Tail(size_t count) {
    const auto& tail = State().tail;
    count = std::min(count, tail.size());
    return {tail.end() - static_cast<std::ptrdiff_t>(count), tail.end()};
}

LogCapture::LogCapture()
    : mToken(Log::AddSink([this](LogLevel, std::string_view text) { mLines.emplace_back(text); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(mToken); }

bool LogCapture::Contains(std::string_view exactLine) const { return Count(exactLine) > 0; }

bool LogCapture::ContainsSubstring(std::string_view part) const {
    return std::any_of(mLines.begin(), mLines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

size_t LogCapture::Count(std::string_view exactLine) const {
    return static_cast<size_t>(std::count(mLines.begin(), mLines.end(), exactLine));
}

} // namespace Engine
