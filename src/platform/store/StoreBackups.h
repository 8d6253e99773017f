#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PrefsStore;

// The rolling snapshots of the save in backups/ of the data directory:
// "prefs-YYYYMMDD-HHMMSS-N.sqlite3" (UTC), the newest five kept. One is
// taken at most once an hour while playing, and always before the save is
// replaced (an import, a restore) or a new version first runs on it.
class StoreBackups {
public:
    static constexpr size_t kKeep = 5;
    static constexpr int64_t kIntervalSeconds = 3600;
    static constexpr const char* kFolder = "backups";

    struct Backup {
        std::filesystem::path path;
        int64_t unixSeconds = 0; // when it was taken, from its name
        int sequence = 0;        // orders the backups taken within one second
    };

    explicit StoreBackups(std::filesystem::path dataDir);

    // The backups, newest first.
    std::vector<Backup> List() const;

    // Takes a snapshot now, then drops the oldest beyond five. The reason is
    // logged with the file name. False with error set when it failed.
    bool Take(PrefsStore& store, std::string_view reason, std::string& error);
    // Takes one unless the newest is younger than an hour.
    bool TakeIfDue(PrefsStore& store, int64_t nowUnixSeconds, std::string& error);

    const std::filesystem::path& Folder() const { return mFolder; }

    // A Unix time in UTC, in strftime's format.
    static std::string UtcText(int64_t unixSeconds, const char* format);

private:
    std::filesystem::path mFolder;
};

} // namespace Engine
