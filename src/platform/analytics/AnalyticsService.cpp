#include "platform/analytics/AnalyticsService.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace Engine {

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService instance;
    return instance;
}

bool AnalyticsService::Start(const std::string& dataDirectory) {
    mWriteFailedLogged = false;
    if (dataDirectory.empty()) {
        mFilePath.clear();
        return true;
    }
    mFilePath = dataDirectory;
    if (mFilePath.back() != '/') mFilePath += '/';
    mFilePath += kFileName;
    // Open once now so that a bad directory shows up at start, not at the
    // first milestone.
    std::FILE* f = std::fopen(mFilePath.c_str(), "a");
    if (!f) {
        Log::Error("Analytics cannot open {} for appending; events stay in memory", mFilePath);
        mWriteFailedLogged = true;
        return false;
    }
    std::fclose(f);
    return true;
}

void AnalyticsService::Stop() {
    mFilePath.clear();
    mWriteFailedLogged = false;
}

void AnalyticsService::DesignEvent(std::string_view eventName) {
    AnalyticsEvent event{Clock::NowSeconds(), std::string(eventName)};
    if (!mFilePath.empty()) AppendLine(FormatLine(event));
    mEvents.push_back(std::move(event));
}

std::string AnalyticsService::FormatLine(const AnalyticsEvent& event) {
    // An ordered object keeps "t" before "event" in every line.
    nlohmann::ordered_json line;
    line["t"] = event.mWallSeconds;
    // Names come from our own formats, but replace rather than abort should a
    // byte sequence ever not be UTF-8.
    line["event"] = event.mName;
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsService::AppendLine(const std::string& line) {
    // Opened per event: events are rare (milestones), and a line is complete
    // on disk as soon as the call returns.
    std::FILE* f = std::fopen(mFilePath.c_str(), "a");
    bool ok = f != nullptr;
    if (ok) {
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
        ok = (std::fclose(f) == 0) && ok;
    }
    if (!ok && !mWriteFailedLogged) {
        Log::Error("Analytics cannot append to {}", mFilePath);
        mWriteFailedLogged = true;
    }
    if (ok) mWriteFailedLogged = false;
    return ok;
}

} // namespace Engine
