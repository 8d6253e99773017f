#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {

namespace {

constexpr size_t kTailKeep = 1000;

struct LogState {
    // The start opens the save (and this log's file) on a thread of its own
    // while the window opens; a sink may write a line itself.
    std::recursive_mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    // A ring of the last kTailKeep lines; slots are reused, so once it is
    // full a line costs no allocation (short of a longer text than before).
    std::vector<std::string> tail;
    size_t tailNext = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(State().mutex);
    if (level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
        // Debug lines come in bursts (a price line per floor); they reach the
        // disk with the next line of a higher level or when the file closes.
        if (level >= LogLevel::Info) std::fflush(s.file);
    }
    if (s.tail.size() < kTailKeep) {
        s.tail.emplace_back(text);
    } else {
        s.tail[s.tailNext].assign(text);
        s.tailNext = (s.tailNext + 1) % kTailKeep;
    }
    if (!s.sinks.empty()) {
        // A sink may remove itself while we dispatch.
        auto snapshot = s.sinks;
        for (auto& [token, sink] : snapshot) sink(level, text);
    }
}

bool Log::Takes(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(State().mutex);
    return level >= s.stderrLevel || s.file != nullptr || !s.sinks.empty();
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(State().mutex);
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
    std::lock_guard lock(State().mutex);
    int token = s.nextToken++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(token);
}

std::vector<std::string> Log::Tail(size_t count) {
    LogState& s = State();
    std::lock_guard lock(State().mutex);
    count = std::min(count, s.tail.size());
    std::vector<std::string> out;
    out.reserve(count);
    // Before the ring is full tailNext stays 0 and the oldest line is first.
    const size_t size = s.tail.size();
    for (size_t i = size - count; i < size; ++i) out.push_back(s.tail[(s.tailNext + i) % size]);
    return out;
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
