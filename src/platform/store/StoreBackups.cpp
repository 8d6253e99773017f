/*
 * Keeps a short, rotating set of save snapshots whose file names carry all their metadata. Take
 * writes a name from the current UTC second and a sequence number, and ParseName turns it back
 * into those two values for List. No index is stored: List scans the folder afresh, and Take and
 * TakeIfDue base their decisions on its newest-first order.
 */
#include "platform/store/StoreBackups.h"

#include "platform/Log.h"
#include "platform/store/PrefsStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite3";

struct NameParts {
    int64_t unixSeconds = 0;
    int sequence = 0;
};

// "prefs-20261225-084200-1.sqlite3" -> its UTC time and sequence number;
// anything else in the folder is not ours and is left alone.
std::optional<NameParts> ParseName(const std::string& name) {
    // The shortest valid name has 6 + 15 + 2 + 8 = 31 characters, with a one-digit sequence.
    // Checking the length first keeps the fixed offsets below within the name.
    if (name.size() < kPrefix.size() + 15 + 2 + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return std::nullopt;
    // For the name in the example above, stamp is "20261225-084200" and rest is "-1".
    std::string_view stamp(name.data() + kPrefix.size(), 15);
    std::string_view rest(name.data() + kPrefix.size() + 15, name.size() - kPrefix.size() - 15 - kSuffix.size());
    std::tm t{};
    // Succeeds only if the whole slice is consumed, so "1x" is refused, as is a sequence too large
    // for an int.
    auto digits = [](std::string_view text, int& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, sequence = 0;
    if (stamp[8] != '-' || !digits(stamp.substr(0, 4), year) || !digits(stamp.substr(4, 2), month) ||
        !digits(stamp.substr(6, 2), day) || !digits(stamp.substr(9, 2), hour) || !digits(stamp.substr(11, 2), minute) ||
        !digits(stamp.substr(13, 2), second) || rest.size() < 2 || rest[0] != '-' || !digits(rest.substr(1), sequence))
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0: December 2026 is 126 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // timegm reads the fields as UTC, matching the gmtime_r that made the name; mktime would shift
    // the time by the local zone.
    return NameParts{static_cast<int64_t>(timegm(&t)), sequence};
}

} // namespace

// The formatted text must fit in 64 bytes with its terminator.
std::string StoreBackups::UtcText(int64_t unixSeconds, const char* format) {
    auto t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

StoreBackups::StoreBackups(fs::path dataDir) : mFolder(std::move(dataDir) / kFolder) {}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
    std::vector<Backup> found;
    std::error_code ec;
    // A folder that does not exist yet sets ec and gives an empty loop, so List reports no backups
    // instead of throwing.
    for (const auto& entry : fs::directory_iterator(mFolder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (auto parts = ParseName(entry.path().filename().string()))
            found.push_back({entry.path(), parts->unixSeconds, parts->sequence});
    }
    // Callers depend on this order: the front is taken as the newest, and what lies past the first
    // kKeep is deleted.
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        if (a.unixSeconds != b.unixSeconds) return a.unixSeconds > b.unixSeconds;
        return a.sequence > b.sequence;
    });
    return found;
}

bool StoreBackups::Take(PrefsStore& store, std::string_view reason, std::string& error) {
    std::error_code ec;
    fs::create_directories(mFolder, ec);
    if (ec) {
        error = fmt::format("cannot create {}: {}", mFolder.string(), ec.message());
        return false;
    }
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    // Within one second the sequence orders the snapshots; it only grows,
    // so a name freed by the rotation is never taken by a newer one.
    int sequence = 1;
    for (const Backup& b : List()) {
        // With sequences 1 and 2 already present for this second, the new one gets 3.
        if (b.unixSeconds == now) sequence = std::max(sequence, b.sequence + 1);
    }
    const fs::path file = mFolder / fmt::format("{}{}-{}{}", kPrefix, UtcText(now, "%Y%m%d-%H%M%S"), sequence, kSuffix);
    if (!store.BackupTo(file, error)) return false;
    Log::Info("Save backed up to {} ({})", file.string(), reason);
    // Listed again so that the new file counts towards the limit. The rotation runs only after
    // BackupTo has succeeded, so a failed backup costs no older one. A file that cannot be removed
    // does not make Take fail.
    auto all = List();
    for (size_t i = kKeep; i < all.size(); ++i) fs::remove(all[i].path, ec);
    return true;
}

// The time passed in decides only whether a backup is due; Take reads the clock itself for the
// name. A newest backup 3599 seconds old means nothing to do, one 3600 seconds old means a new
// one. True therefore does not mean that a file was written.
bool StoreBackups::TakeIfDue(PrefsStore& store, int64_t nowUnixSeconds, std::string& error) {
    auto all = List();
    // A clock set back makes the newest look as if from the future: due too.
    if (!all.empty() && all.front().unixSeconds <= nowUnixSeconds &&
        nowUnixSeconds - all.front().unixSeconds < kIntervalSeconds)
        return true;
    return Take(store, "hourly", error);
}

} // namespace Engine
