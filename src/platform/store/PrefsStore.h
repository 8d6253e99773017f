#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The stored kind of an entry; the numbers are the "kind" column on disk.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

// "int", "float", "string": for dumps and logs.
const char* PrefKindName(PrefKind kind);

// An entry's value; the variant index is its PrefKind.
using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

// The game's save: string keys mapped to a 32-bit integer, a 32-bit float or
// a string, kept in prefs.sqlite3 in the data directory as
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL).
//
// Every read is served from the map loaded at open. A write changes the map
// and marks the key; nothing touches the disk until Flush(), which writes all
// marked keys and deletions in one transaction (WAL, synchronous=FULL), so a
// crash loses the writes since the last flush but never leaves half a flush.
//
// A get of a key that holds another kind returns the caller's default, as an
// absent key would; HasKey still reports the entry. A set replaces the kind.
//
// A file that is not a valid store is renamed to
// "prefs.sqlite3.corrupt-<timestamp>" (with its -wal and -shm files), the
// move is logged as an error and a fresh store starts; the original bytes are
// never written to. A store that cannot be opened for another reason (busy,
// read-only, I/O) is left alone and Open fails with the reason.
//
// Main thread only.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // A store that lives in memory only; Flush() succeeds and keeps nothing.
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (or creates) prefs.sqlite3 in dataDir, which must exist. On
    // failure returns null and sets error to a sentence naming the file.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& dataDir, std::string& error);

    // The store LocalSave and the game use. Until one is installed this is a
    // process-wide in-memory store. SetCurrent(nullptr) goes back to it; the
    // caller keeps ownership and must uninstall a store before destroying it.
    static PrefsStore& Current();
    static void SetCurrent(PrefsStore* store);

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The entry itself, whatever its kind.
    std::optional<PrefValue> Get(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    // NaN cannot be stored (SQLite turns it into NULL): the write is refused
    // with an error line and the entry keeps its previous value.
    bool SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every pending change in one transaction. On failure the error is
    // logged, the disk keeps its previous state and the changes stay pending.
    bool Flush();
    bool IsDirty() const;

    // Every entry in key order.
    void ForEach(const std::function<void(const std::string& key, const PrefValue& value)>& visit) const;
    size_t Count() const { return mEntries.size(); }

    // Writes the flushed store into a new database file (SQLite's online
    // backup), after flushing what is pending. The file must not exist yet.
    // False with a sentence in error for an in-memory store or a failure.
    bool BackupTo(const std::filesystem::path& file, std::string& error);
    // Replaces every entry, on disk and in memory, with those of a backup
    // file, in one step: the file is first checked as a store (integrity,
    // shape, kinds) and nothing changes unless it is one.
    bool RestoreFrom(const std::filesystem::path& file, std::string& error);

    // Flushes and closes the file; the entries stay readable in memory and
    // later changes are kept in memory only.
    void Close();
    bool IsOpen() const { return mDb != nullptr; }

    // The database file, empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return mPath; }
    // Where an invalid file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return mMovedAside; }

private:
    struct Entry {
        PrefValue value;
        bool dirty = false;
    };

    void Put(std::string_view key, PrefValue value);
    bool Exec(const char* sql);
    bool PrepareStatements();
    void FinalizeStatements();
    bool WriteEntry(const std::string& key, const PrefValue& value);

    std::map<std::string, Entry, std::less<>> mEntries;
    // Keys marked dirty since the last flush (a deleted key may linger here;
    // the flush skips what the map no longer has).
    std::vector<std::string> mDirtyKeys;
    std::set<std::string, std::less<>> mDeletedKeys;
    bool mClearAll = false;

    std::filesystem::path mPath;
    std::optional<std::filesystem::path> mMovedAside;
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
};

} // namespace Engine
