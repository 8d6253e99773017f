#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnalyticsEvent {
    // Wall-clock reading of Engine::Clock (local seconds since 0001-01-01),
    // so a simulated clock gives reproducible files.
    int64_t mWallSeconds = 0;
    std::string mName;
};

// The analytics channel of the game: design events are names only. Every
// event is kept in memory; once started with a data directory each event is
// also appended as one JSON line {"t":<wall seconds>,"event":"<name>"} to
// analytics.jsonl there. Sending is fire-and-forget: a write failure is
// logged (once per failing file) and the game goes on.
class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    static AnalyticsService& Instance();

    // An empty directory keeps events in memory only. Returns false (with a
    // log line) when the file cannot be opened for appending; events are then
    // still kept in memory.
    bool Start(const std::string& dataDirectory);
    // Back to memory-only; events already kept stay.
    void Stop();

    void DesignEvent(std::string_view eventName);

    const std::vector<AnalyticsEvent>& Events() const { return mEvents; }
    void ClearEvents() { mEvents.clear(); }
    // Empty when memory-only.
    const std::string& FilePath() const { return mFilePath; }

    static std::string FormatLine(const AnalyticsEvent& event);

private:
    bool AppendLine(const std::string& line);

    std::string mFilePath;
    bool mWriteFailedLogged = false;
    std::vector<AnalyticsEvent> mEvents;
};

} // namespace Engine
