/*
 * Loads a SQLite table of typed key/value rows into a map, serves reads from it and writes queued
 * changes back in one transaction. Open sorts a file into usable, invalid or failed through the
 * Probe helpers: usable rows become clean entries, an invalid file is renamed and replaced, and a
 * failure goes back to the caller. Setters and deletions change mEntries and record pending work
 * in mDirtyKeys, mDeletedKeys and mClearAll, which Flush replays in a fixed order and clears after
 * the commit.
 */
#include "platform/store/PrefsStore.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 2000;
// The value column has no declared type, so SQLite converts nothing and a row keeps the type it
// was bound with. LoadRows relies on that: 1.0 bound as a double comes back as SQLITE_FLOAT.
// CheckSchema expects this shape, so the two must change together.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL)";
constexpr const char* kUpsertSql = "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
// Files SQLite keeps next to the database. A stale one left beside a fresh
// database would be replayed into it, so they always move with the main file.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

PrefsStore* sCurrent = nullptr;

using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Invalid leads Open to move the file away and start afresh, while Failed makes it give up and
// leave the file in place.
enum class ProbeStatus { Ok, Invalid, Failed };

struct Probe {
    ProbeStatus status = ProbeStatus::Ok;
    std::string reason;
};

using EntryMap = std::map<std::string, PrefValue, std::less<>>;

const char* SqliteTypeName(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "a null";
    }
}

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsInvalidFileCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Damage reported by SQLite means the file is not a store; anything else
// (busy, locked, I/O, permissions) says nothing about the bytes.
Probe FromSqlite(sqlite3* db, int rc) {
    return {IsInvalidFileCode(rc) ? ProbeStatus::Invalid : ProbeStatus::Failed, sqlite3_errmsg(db)};
}

Probe Invalid(std::string reason) { return {ProbeStatus::Invalid, std::move(reason)}; }

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its size, since the call may convert the value and the count must
    // describe the converted form. Using the count keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

Probe Prepare(sqlite3* db, const char* sql, StatementPtr& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out = StatementPtr(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) return FromSqlite(db, rc);
    return {};
}

// A healthy database yields one row reading "ok"; otherwise the first row describes a problem and
// becomes the reason. A file that is no database fails in Prepare or the step and is sorted by
// FromSqlite.
Probe QuickCheck(sqlite3* db) {
    StatementPtr stmt(nullptr, &sqlite3_finalize);
    if (Probe p = Prepare(db, "PRAGMA quick_check", stmt); p.status != ProbeStatus::Ok) return p;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return FromSqlite(db, rc);
    std::string verdict = ColumnText(stmt.get(), 0);
    if (verdict != "ok") return Invalid("integrity check: " + verdict);
    return {};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Checks that "prefs" is a table of exactly our shape. Sets hasTable to false
// when the database holds no objects at all (a file SQLite created and then
// lost before its first transaction), which is a store still to be set up.
Probe CheckSchema(sqlite3* db, bool& hasTable) {
    hasTable = false;
    StatementPtr objects(nullptr, &sqlite3_finalize);
    if (Probe p = Prepare(db, "SELECT type, name FROM sqlite_schema", objects); p.status != ProbeStatus::Ok) return p;
    // Other objects count too, so a database with tables but no prefs is Invalid, while an empty
    // one returns Ok with hasTable still false. A view named prefs does not pass.
    int objectCount = 0;
    bool prefsIsTable = false;
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        ++objectCount;
        if (EqualsNoCase(ColumnText(objects.get(), 1), "prefs") && ColumnText(objects.get(), 0) == "table")
            prefsIsTable = true;
    }
    if (rc != SQLITE_DONE) return FromSqlite(db, rc);
    if (objectCount == 0) return {};
    if (!prefsIsTable) return Invalid("it has no prefs table");

    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        int pk;
    };
    // The key's NOT NULL is not declared (a primary key implies uniqueness
    // only), so it is not compared.
    static constexpr std::array<Column, 3> kExpected = {{
        {"key", "TEXT", false, 1},
        {"kind", "INTEGER", true, 0},
        {"value", "", true, 0},
    }};
    StatementPtr info(nullptr, &sqlite3_finalize);
    if (Probe p = Prepare(db, "PRAGMA table_info(prefs)", info); p.status != ProbeStatus::Ok) return p;
    size_t index = 0;
    // One row arrives per column in declaration order: field 1 is the name, 2 the declared type, 3
    // the not-null flag and 5 the position in the primary key, 0 outside it.
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (index >= kExpected.size()) return Invalid("the prefs table has more than three columns");
        const Column& want = kExpected[index];
        std::string name = ColumnText(info.get(), 1);
        std::string type = ColumnText(info.get(), 2);
        bool notNull = sqlite3_column_int(info.get(), 3) != 0;
        int pk = sqlite3_column_int(info.get(), 5);
        bool ok = EqualsNoCase(name, want.name) && EqualsNoCase(type, want.type) && pk == want.pk &&
                  (index == 0 || notNull == want.notNull);
        if (!ok) return Invalid(fmt::format("the prefs table's column {} is \"{} {}\"", index + 1, name, type));
        ++index;
    }
    if (rc != SQLITE_DONE) return FromSqlite(db, rc);
    if (index != kExpected.size()) return Invalid("the prefs table has fewer than three columns");
    hasTable = true;
    return {};
}

// Stops at the first row whose kind and storage type disagree, so one bad row makes the whole file
// Invalid. Rows already added stay in out, and the callers discard them.
Probe LoadRows(sqlite3* db, EntryMap& out) {
    StatementPtr stmt(nullptr, &sqlite3_finalize);
    if (Probe p = Prepare(db, "SELECT key, kind, value FROM prefs ORDER BY key", stmt); p.status != ProbeStatus::Ok)
        return p;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = stmt.get();
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return Invalid("a row has a key that is not text");
        std::string key = ColumnText(s, 0);
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER)
            return Invalid(fmt::format("the kind of key \"{}\" is not an integer", key));
        int64_t kind = sqlite3_column_int64(s, 1);
        int valueType = sqlite3_column_type(s, 2);
        PrefValue value;
        if (kind == static_cast<int64_t>(PrefKind::Int) && valueType == SQLITE_INTEGER) {
            int64_t v = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits: 2147483647 passes, while 2147483648 does not fit and
            // is rejected.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return Invalid(fmt::format("the integer of key \"{}\" is out of range: {}", key, v));
            value = static_cast<int32_t>(v);
        } else if (kind == static_cast<int64_t>(PrefKind::Float) && valueType == SQLITE_FLOAT) {
            double v = sqlite3_column_double(s, 2);
            // Infinity passes, as SetFloat accepts it too. A finite 1e39 is above the largest
            // float, about 3.4e38, and has no defined conversion.
            if (!std::isinf(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
                return Invalid(fmt::format("the float of key \"{}\" is out of range", key));
            value = static_cast<float>(v);
        } else if (kind == static_cast<int64_t>(PrefKind::String) && valueType == SQLITE_TEXT) {
            value = ColumnText(s, 2);
        } else {
            return Invalid(fmt::format("key \"{}\" has kind {} with {} value", key, kind, SqliteTypeName(valueType)));
        }
        out.emplace_hint(out.end(), std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) return FromSqlite(db, rc);
    return {};
}

bool ExecOn(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// WAL with a full sync at every commit: a flush is durable once Flush returns
// and a kill mid-flush leaves the previous flush intact.
Probe Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    StatementPtr stmt(nullptr, &sqlite3_finalize);
    if (Probe p = Prepare(db, "PRAGMA journal_mode=WAL", stmt); p.status != ProbeStatus::Ok) return p;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return FromSqlite(db, rc);
    std::string mode = ColumnText(stmt.get(), 0);
    if (mode != "wal") return {ProbeStatus::Failed, "cannot switch to WAL journal (mode " + mode + ")"};
    std::string error;
    if (!ExecOn(db, "PRAGMA synchronous=FULL", error)) return {ProbeStatus::Failed, error};
    return {};
}

// Nulls the caller's pointer, which Open reads as "no database yet". A failed sqlite3_open_v2
// usually leaves a handle too, and that also has to be closed.
void CloseDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Each check needs the one before: integrity, then shape, then rows. Switching to WAL and creating
// the table write to the file, so they wait until its content is accepted. On return db is open
// with Ok and null otherwise.
Probe OpenExisting(const fs::path& path, sqlite3*& db, EntryMap& entries) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        Probe p = FromSqlite(db, rc);
        CloseDb(db);
        return p;
    }
    // Until the file is known to be ours, closing must not checkpoint a WAL
    // into it: a file moved aside keeps its bytes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    bool hasTable = false;
    Probe p = QuickCheck(db);
    if (p.status == ProbeStatus::Ok) p = CheckSchema(db, hasTable);
    if (p.status == ProbeStatus::Ok && hasTable) p = LoadRows(db, entries);
    // SQLite may open a write-protected file read-only despite SQLITE_OPEN_READWRITE, so this is
    // asked before Configure tries to write.
    if (p.status == ProbeStatus::Ok && sqlite3_db_readonly(db, "main") == 1)
        p = {ProbeStatus::Failed, "the file is read-only"};
    if (p.status == ProbeStatus::Ok) p = Configure(db);
    if (p.status == ProbeStatus::Ok && !hasTable) {
        std::string error;
        if (!ExecOn(db, kCreateTable, error)) p = {ProbeStatus::Failed, error};
    }
    if (p.status != ProbeStatus::Ok) {
        CloseDb(db);
        entries.clear();
        return p;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return p;
}

// Errors here are all Failed, even codes that FromSqlite would call Invalid, because Open makes no
// second attempt at a fresh store.
Probe CreateFresh(const fs::path& path, sqlite3*& db) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Probe p;
    if (rc != SQLITE_OK) p = {ProbeStatus::Failed, sqlite3_errmsg(db)};
    if (p.status == ProbeStatus::Ok) p = Configure(db);
    if (p.status == ProbeStatus::Ok) {
        std::string error;
        if (!ExecOn(db, kCreateTable, error)) p = {ProbeStatus::Failed, error};
    }
    if (p.status != ProbeStatus::Ok) CloseDb(db);
    return p;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// A name beside the store that no file has yet, so nothing is overwritten
// when two bad files turn up within one second.
fs::path AsideName(const fs::path& path) {
    fs::path base = WithSuffix(path, fmt::format(".corrupt-{}", TimeStamp()));
    for (int n = 1;; ++n) {
        // For a stamp T the tries are corrupt-T, corrupt-T-2, corrupt-T-3. A companion alone also
        // blocks a name, since moving orphaned journals leaves files such as corrupt-T-wal without
        // a main file.
        fs::path candidate = n == 1 ? base : WithSuffix(base, fmt::format("-{}", n));
        bool taken = Exists(candidate);
        for (const char* s : kCompanionSuffixes) taken = taken || Exists(WithSuffix(candidate, s));
        if (!taken) return candidate;
    }
}

// Moves the main file (when moveMain) and every companion to the aside name.
std::optional<fs::path> MoveAside(const fs::path& path, bool moveMain, std::string& error) {
    fs::path aside = AsideName(path);
    std::error_code ec;
    // The main file goes first, so if its rename fails nothing has moved.
    if (moveMain) {
        fs::rename(path, aside, ec);
        if (ec) {
            error = fmt::format("Cannot move the invalid preferences store {} aside: {}", path.string(), ec.message());
            return std::nullopt;
        }
    }
    for (const char* s : kCompanionSuffixes) {
        fs::path companion = WithSuffix(path, s);
        if (!Exists(companion)) continue;
        fs::rename(companion, WithSuffix(aside, s), ec);
        if (ec) {
            error = fmt::format("Cannot move {} aside: {}", companion.string(), ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

} // namespace

const char* PrefKindName(PrefKind kind) {
    switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
    }
    return "int";
}

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
    Close();
    if (sCurrent == this) sCurrent = nullptr;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& dataDir, std::string& error) {
    auto store = std::make_unique<PrefsStore>();
    store->mPath = dataDir / kFileName;
    const fs::path& path = store->mPath;
    sqlite3* db = nullptr;

    if (Exists(path)) {
        EntryMap loaded;
        Probe p = OpenExisting(path, db, loaded);
        if (p.status == ProbeStatus::Failed) {
            error = fmt::format("Cannot open the preferences store {}: {}", path.string(), p.reason);
            return nullptr;
        }
        // OpenExisting has closed the file and left db null, so after the move control falls
        // through to CreateFresh below.
        if (p.status == ProbeStatus::Invalid) {
            auto aside = MoveAside(path, true, error);
            if (!aside) return nullptr;
            Log::Error("PrefsStore: {} is not a valid preferences store ({}); moved it to {} and started a fresh store",
                       path.string(), p.reason, aside->string());
            store->mMovedAside = aside;
        } else {
            for (auto& [key, value] : loaded)
                store->mEntries.emplace_hint(store->mEntries.end(), key, Entry{std::move(value), false});
        }
    } else {
        // Leftover journals have to go before CreateFresh makes a database under the same name.
        // There is no main file to move, hence false, and the returned name is just the prefix of
        // the moved files.
        bool orphans = false;
        for (const char* s : kCompanionSuffixes) orphans = orphans || Exists(WithSuffix(path, s));
        if (orphans) {
            auto aside = MoveAside(path, false, error);
            if (!aside) return nullptr;
            Log::Error("PrefsStore: found journal files of {} without the store itself; moved them to {}*",
                       path.string(), aside->string());
        }
    }

    if (!db) {
        Probe p = CreateFresh(path, db);
        if (p.status != ProbeStatus::Ok) {
            error = fmt::format("Cannot create the preferences store {}: {}", path.string(), p.reason);
            return nullptr;
        }
    }
    store->mDb = db;
    // The error text is read before the handle closes. CloseDb nulls mDb, so the destructor's
    // Close returns at once.
    if (!store->PrepareStatements()) {
        error = fmt::format("Cannot prepare the preferences store {}: {}", path.string(), sqlite3_errmsg(db));
        store->FinalizeStatements();
        CloseDb(store->mDb);
        return nullptr;
    }
    return store;
}

PrefsStore& PrefsStore::Current() {
    // Built on the first call and kept for the process. Values set here before a store is
    // installed are not carried over to that store.
    static PrefsStore fallback;
    return sCurrent ? *sCurrent : fallback;
}

void PrefsStore::SetCurrent(PrefsStore* store) { sCurrent = store; }

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return defaultValue;
    const int32_t* v = std::get_if<int32_t>(&it->second.value);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second.value);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second.value);
    return v ? *v : std::string(defaultValue);
}

std::optional<PrefValue> PrefsStore::Get(std::string_view key) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return std::nullopt;
    return it->second.value;
}

// Stores the value and queues the key once, with dirty as the guard: three sets of one key between
// flushes add one item to mDirtyKeys, and Flush writes the last value. A new entry starts clean so
// that the block at the end queues it, and setting a deleted key cancels its deletion.
void PrefsStore::Put(std::string_view key, PrefValue value) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        it = mEntries.emplace(std::string(key), Entry{std::move(value), false}).first;
        if (auto d = mDeletedKeys.find(key); d != mDeletedKeys.end()) mDeletedKeys.erase(d);
    } else {
        it->second.value = std::move(value);
    }
    if (!it->second.dirty) {
        it->second.dirty = true;
        mDirtyKeys.push_back(it->first);
    }
}

void PrefsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }

bool PrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Error("PrefsStore: refused to store NaN as the float of key \"{}\"", key);
        return false;
    }
    Put(key, value);
    return true;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    // Values such as the coin balance change every frame: reuse the buffer.
    auto it = mEntries.find(key);
    // A dirty key is already queued, so replacing its text is enough. A clean entry, or one of
    // another kind, has to go through Put.
    if (it != mEntries.end() && it->second.dirty) {
        if (auto* s = std::get_if<std::string>(&it->second.value)) {
            s->assign(value);
            return;
        }
    }
    Put(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const { return mEntries.find(key) != mEntries.end(); }

// Deleting an absent key leaves the store's pending state alone. The set copies the key before
// erase destroys the node holding it. A key that was never flushed is recorded too; its DELETE
// matches no row and still succeeds.
void PrefsStore::DeleteKey(std::string_view key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return;
    mDeletedKeys.insert(it->first);
    mEntries.erase(it);
}

// Earlier pending work is dropped because emptying the table covers it; keys set later are queued
// afresh and written after the clear. The store becomes dirty even if it was already empty.
void PrefsStore::DeleteAll() {
    mEntries.clear();
    mDirtyKeys.clear();
    mDeletedKeys.clear();
    mClearAll = true;
}

bool PrefsStore::IsDirty() const { return mClearAll || !mDirtyKeys.empty() || !mDeletedKeys.empty(); }

void PrefsStore::ForEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const {
    // visit runs inside the map's iteration, so it must not delete entries of this store.
    for (const auto& [key, entry] : mEntries) visit(key, entry.value);
}

bool PrefsStore::Exec(const char* sql) {
    std::string error;
    if (ExecOn(mDb, sql, error)) return true;
    Log::Error("PrefsStore: flush of {} failed at \"{}\": {}", mPath.string(), sql, error);
    return false;
}

bool PrefsStore::PrepareStatements() {
    // Both statements are reused by each flush until Close. If the first fails, the second is not
    // tried and mDelete stays null, which sqlite3_finalize accepts.
    return sqlite3_prepare_v3(mDb, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &mUpsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(mDb, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &mDelete, nullptr) == SQLITE_OK;
}

void PrefsStore::FinalizeStatements() {
    sqlite3_finalize(mUpsert);
    sqlite3_finalize(mDelete);
    mUpsert = nullptr;
    mDelete = nullptr;
}

// Runs the shared upsert inside the transaction Flush opened. SQLITE_STATIC makes SQLite keep
// pointers to the key and text instead of copies, so both must stay unchanged until the bindings
// are cleared.
bool PrefsStore::WriteEntry(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = mUpsert;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(KindOf(value)));
    switch (KindOf(value)) {
    case PrefKind::Int: sqlite3_bind_int(s, 3, std::get<int32_t>(value)); break;
    // A float is exact as a double, so it survives the round trip: 0.1f is stored as about
    // 0.10000000149 and LoadRows casts it back to 0.1f.
    case PrefKind::Float: sqlite3_bind_double(s, 3, static_cast<double>(std::get<float>(value))); break;
    case PrefKind::String: {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
    }
    }
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return true;
    Log::Error("PrefsStore: flush of {} failed writing key \"{}\": {}", mPath.string(), key, sqlite3_errstr(rc));
    return false;
}

bool PrefsStore::Flush() {
    if (!IsDirty()) return true;
    if (mDb) {
        // IMMEDIATE takes the write lock at once, so a database locked elsewhere fails here, after
        // the busy timeout, with nothing to undo.
        if (!Exec("BEGIN IMMEDIATE")) return false;
        // The order is clear, deletions, upserts. After DeleteAll and SetInt("a", 1) the table is
        // emptied and then gets a; the other way round the new row would be lost.
        bool ok = !mClearAll || Exec("DELETE FROM prefs");
        for (auto d = mDeletedKeys.begin(); ok && d != mDeletedKeys.end(); ++d) {
            const std::string& key = *d;
            sqlite3_bind_text(mDelete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            int rc = sqlite3_step(mDelete);
            sqlite3_reset(mDelete);
            sqlite3_clear_bindings(mDelete);
            if (rc != SQLITE_DONE) {
                Log::Error("PrefsStore: flush of {} failed deleting key \"{}\": {}", mPath.string(), key,
                           sqlite3_errstr(rc));
                ok = false;
            }
        }
        for (size_t i = 0; ok && i < mDirtyKeys.size(); ++i) {
            auto it = mEntries.find(mDirtyKeys[i]);
            if (it != mEntries.end()) ok = WriteEntry(it->first, it->second.value);
        }
        ok = ok && Exec("COMMIT");
        if (!ok) {
            std::string ignored;
            // Autocommit is off while a transaction is open. SQLite may end it by itself after
            // some errors, such as a full disk, and a ROLLBACK would then fail. The marks stay, so
            // the next Flush tries again.
            if (!sqlite3_get_autocommit(mDb)) ExecOn(mDb, "ROLLBACK", ignored);
            return false;
        }
    }
    // Flags and queue are cleared together: a flag left set would keep Put from queuing the key
    // again, and later changes would miss the disk. An in-memory store comes straight here.
    for (const std::string& key : mDirtyKeys) {
        auto it = mEntries.find(key);
        if (it != mEntries.end()) it->second.dirty = false;
    }
    mDirtyKeys.clear();
    mDeletedKeys.clear();
    mClearAll = false;
    return true;
}

bool PrefsStore::BackupTo(const fs::path& file, std::string& error) {
    if (!mDb) {
        error = "the save lives in memory only";
        return false;
    }
    // The copy is made from the database, not the map, so pending changes must be written first.
    if (!Flush()) {
        error = "the pending changes could not be written first";
        return false;
    }
    // The open below would accept an existing file and the backup would overwrite it; the cleanup
    // at the end also deletes the file on failure.
    if (Exists(file)) {
        error = fmt::format("{} already exists", file.string());
        return false;
    }
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", mDb, "main");
        if (backup) {
            // -1 copies all pages in one call, which ends in SQLITE_DONE; that is mapped to
            // SQLITE_OK so the checks below know one success code.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(target);
        }
    }
    if (rc != SQLITE_OK) error = fmt::format("cannot write {}: {}", file.string(), target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    CloseDb(target);
    if (rc != SQLITE_OK) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return false;
    }
    return true;
}

// Pending changes are not flushed but discarded, since the file's content replaces them. Until the
// copy succeeds the map and marks stay untouched, so after a failure the store carries on with its
// pending work.
bool PrefsStore::RestoreFrom(const fs::path& file, std::string& error) {
    if (!mDb) {
        error = "the save lives in memory only";
        return false;
    }
    sqlite3* source = nullptr;
    EntryMap loaded;
    int rc = sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    Probe p = rc == SQLITE_OK ? Probe{} : FromSqlite(source, rc);
    bool hasTable = false;
    if (p.status == ProbeStatus::Ok) p = QuickCheck(source);
    if (p.status == ProbeStatus::Ok) p = CheckSchema(source, hasTable);
    // Open adds the table to an empty database, but copying one here would leave the store without
    // a prefs table to write to.
    if (p.status == ProbeStatus::Ok && !hasTable) p = Invalid("it has no prefs table");
    if (p.status == ProbeStatus::Ok) p = LoadRows(source, loaded);
    if (p.status == ProbeStatus::Ok) {
        sqlite3_backup* backup = sqlite3_backup_init(mDb, "main", source, "main");
        if (!backup) {
            p = {ProbeStatus::Failed, sqlite3_errmsg(mDb)};
        } else {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            // When the copy stops short of SQLITE_DONE, finishing the backup rolls the destination
            // back, so the old rows remain.
            if (rc != SQLITE_DONE) p = {ProbeStatus::Failed, sqlite3_errstr(rc)};
        }
    }
    CloseDb(source);
    if (p.status != ProbeStatus::Ok) {
        error = fmt::format("{} cannot be restored: {}", file.string(), p.reason);
        return false;
    }
    // loaded was read before the copy and matches what the disk now holds, so its entries start
    // clean.
    mEntries.clear();
    mDirtyKeys.clear();
    mDeletedKeys.clear();
    mClearAll = false;
    for (auto& [key, value] : loaded) mEntries.emplace_hint(mEntries.end(), key, Entry{std::move(value), false});
    return true;
}

// A failed flush is logged and the file is closed anyway, with the map and marks kept. Statements
// are finalized first, because sqlite3_close_v2 would otherwise put off the real close until they
// are gone. A second call does nothing.
void PrefsStore::Close() {
    if (!mDb) return;
    if (!Flush()) Log::Error("PrefsStore: closing {} with unsaved changes", mPath.string());
    FinalizeStatements();
    CloseDb(mDb);
}

} // namespace Engine
