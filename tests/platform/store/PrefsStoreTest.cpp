/*
 * Exercises the preferences store against real SQLite files in a temporary directory, plus some
 * checks on stores held in memory. Most tests follow one path: open, change entries, let the store
 * go out of scope or reset it, then open the directory again and compare what was read back. That
 * order matters, because only the second open shows what reached the disk. The remaining tests
 * prepare a damaged, locked, read-only or misplaced file first, then check whether opening moves
 * it aside, starts fresh or refuses, and that the old bytes are kept.
 */
#include "platform/store/PrefsStore.h"

#include "platform/Log.h"
#include "TempDir.h"
#include "support/WithoutPrivileges.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <random>
#include <thread>

using Engine::PrefKind;
using Engine::PrefsStore;
using KilnTest::ReadFileBytes;
using KilnTest::TempDir;
using KilnTest::WriteFileBytes;

namespace {

// Uses EXPECT rather than ASSERT because ASSERT needs a function returning void. A failed open is
// recorded and a null pointer is returned, so a caller that must not dereference null checks the
// result itself. A successful open must also leave the error text empty.
std::unique_ptr<PrefsStore> OpenOrFail(const TempDir& dir) {
    std::string error;
    auto store = PrefsStore::Open(dir.Path(), error);
    EXPECT_TRUE(store) << error;
    EXPECT_TRUE(error.empty()) << error;
    return store;
}

// Runs raw SQL on a file without going through the store, so a test can build databases the store
// would not write itself. A failing ASSERT here leaves this helper only; the calling test carries
// on with the failure recorded.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message belongs to SQLite, so it is copied before being freed. The handle is closed
    // before the result is asserted, because a failing ASSERT returns at once and would leave the
    // database open.
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Matches on a part of the name, so a journal file moved aside is found as well as a database.
// Directory iteration has no defined order; sorting puts a name before the same name with a
// suffix, which lets callers index the result.
std::vector<std::filesystem::path> AsideFiles(const TempDir& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(PrefsStoreTest, EntriesSurviveFlushAndReopenExactly) {
    TempDir dir;
    // Values where a decimal or approximate round trip would show: a negative zero, the smallest
    // denormal, the largest finite value and an infinity. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the literal is already rounded to 16777216 before it is stored.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       16777217.0f,
                                       3.14159274f};
    // The explicit length of 5 is needed because the constructor without it stops at the zero byte
    // and would keep only "a". The value also holds a byte that is not valid UTF-8.
    const std::string binary("a\0b\xff\n", 5);
    {
        auto store = OpenOrFail(dir);
        ASSERT_TRUE(store);
        store->SetInt("Global_Coin_Int", std::numeric_limits<int32_t>::min());
        store->SetInt("Max", std::numeric_limits<int32_t>::max());
        for (size_t i = 0; i < floats.size(); ++i) store->SetFloat(fmt::format("f{}", i), floats[i]);
        store->SetString("Empty", "");
        store->SetString("Binary", binary);
        store->SetString("Unicode", "金币 ✓");
        // Keys and values are data, never SQL.
        store->SetString("'); DROP TABLE prefs; --", "\"; DELETE FROM prefs; --");
        EXPECT_TRUE(store->IsDirty());
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->IsDirty());
    }
    auto store = OpenOrFail(dir);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->MovedAsidePath());
    EXPECT_EQ(store->GetInt("Global_Coin_Int", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("Max", 0), std::numeric_limits<int32_t>::max());
    // Compares bit patterns because -0.0f == 0.0f is true, so a lost sign would pass a plain
    // comparison. The default of 7.0f is not among the stored values, so a missing key fails too.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(fmt::format("f{}", i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    EXPECT_TRUE(store->HasKey("Empty"));
    // The default differs from the stored value, so an empty string that was saved can be told
    // apart from a key that was lost.
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(store->GetString("Binary", ""), binary);
    EXPECT_EQ(store->GetString("Unicode", ""), "金币 ✓");
    EXPECT_EQ(store->GetString("'); DROP TABLE prefs; --", ""), "\"; DELETE FROM prefs; --");

    std::vector<std::string> keys;
    store->ForEach([&](const std::string& key, const Engine::PrefValue&) { keys.push_back(key); });
    EXPECT_EQ(keys.size(), store->Count());
    // Five named keys, seven floats and the key that looks like SQL make 13. Had that text run as
    // a statement, entries would be missing here.
    EXPECT_EQ(keys.size(), 5u + floats.size() + 1u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

// A key has one value of one kind. Reading it as another kind gives the caller's default and
// leaves the entry as it was, while setting it with another kind replaces both value and kind.
TEST(PrefsStoreTest, GetOfAnotherKindReadsDefaultAndSetReplacesKind) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir);
        store->SetString("k", "12");
        // The stored text "12" is not parsed into a number: the result is the default 5, not 12.
        EXPECT_EQ(store->GetInt("k", 5), 5);
        EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
        EXPECT_TRUE(store->HasKey("k"));
        store->Flush();
        // The string is already on disk, so this must replace the existing row. There is no
        // explicit flush after it; the reopen below relies on the store writing pending changes
        // when it is destroyed.
        store->SetInt("k", 12);
        EXPECT_EQ(store->GetString("k", "d"), "d");
    }
    auto store = OpenOrFail(dir);
    ASSERT_TRUE(store->Get("k"));
    EXPECT_EQ(Engine::KindOf(*store->Get("k")), PrefKind::Int);
    EXPECT_EQ(store->GetInt("k", 0), 12);
    EXPECT_FALSE(store->Get("absent"));
}

TEST(PrefsStoreTest, DeletionsReachTheDiskWithTheNextFlush) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir);
        for (int i = 0; i < 10; ++i) store->SetInt(fmt::format("k{}", i), i);
        // Puts all ten rows on disk first, so the deletions below have to remove saved rows and
        // not merely drop pending ones.
        store->Flush();
        store->DeleteKey("k3");
        store->DeleteKey("never-there");
        // Set and then deleted within one flush: the deletion is the later change and must win,
        // leaving no row for k4.
        store->SetInt("k4", 40);
        store->DeleteKey("k4");
        store->DeleteKey("k5");
        store->SetInt("k5", 50); // deleted then set again within one flush
        EXPECT_FALSE(store->HasKey("k3"));
        EXPECT_TRUE(store->Flush());
    }
    {
        auto store = OpenOrFail(dir);
        // Ten keys less k3 and k4 leaves 8. k5 still counts, because it was set again after its
        // deletion, and it must hold 50 rather than its first value of 5.
        EXPECT_EQ(store->Count(), 8u);
        EXPECT_FALSE(store->HasKey("k3"));
        EXPECT_FALSE(store->HasKey("k4"));
        EXPECT_EQ(store->GetInt("k5", 0), 50);
        // The wipe and the new entry below go out in the same flush. The wipe must take effect
        // before the entry is written, or "after" would be lost with the rest.
        store->DeleteAll();
        EXPECT_EQ(store->Count(), 0u);
        EXPECT_TRUE(store->IsDirty());
        store->SetString("after", "x");
        EXPECT_TRUE(store->Flush());
    }
    auto store = OpenOrFail(dir);
    EXPECT_EQ(store->Count(), 1u);
    EXPECT_EQ(store->GetString("after", ""), "x");
}

TEST(PrefsStoreTest, NanFloatIsRefusedAndTheEntryKept) {
    // A default-constructed store has no file behind it, which is enough here because the refusal
    // happens when the value is set, not when it is flushed.
    PrefsStore store;
    store.SetFloat("f", 2.0f);
    Engine::LogCapture log;
    EXPECT_FALSE(store.SetFloat("f", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(store.GetFloat("f", 0.0f), 2.0f);
    EXPECT_TRUE(log.Contains("PrefsStore: refused to store NaN as the float of key \"f\""));
}

TEST(PrefsStoreTest, FailedFlushKeepsChangesPendingAndTheDiskUnchanged) {
    TempDir dir;
    auto store = OpenOrFail(dir);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Flush());
    // Leaves a mixed set of pending changes: an overwrite, a wipe of everything and a new key. A
    // failed flush must keep the wipe as well as the new value, or "a" would come back after the
    // retry.
    store->SetInt("a", 2);
    store->DeleteAll();
    store->SetInt("b", 3);

    // Another writer holds the database: the flush must give up, not lose data.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / PrefsStore::kFileName).c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the store's
    // flush is certain to meet a second writer.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Engine::LogCapture log;
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(log.ContainsSubstring("PrefsStore: flush of"));
    }
    EXPECT_TRUE(store->IsDirty());
    // Releases the write lock, so the same pending changes can now go through with no setter
    // called again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Flush());
    // Closes the first store before the reopen, so the new one reads its entries from the disk.
    store.reset();
    auto reopened = OpenOrFail(dir);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b", 0), 3);
}

// Closing drops the file but not the entries in memory: reads still work on the same object, and
// the value is found again by a new store.
TEST(PrefsStoreTest, CloseFlushesAndKeepsEntriesReadable) {
    TempDir dir;
    auto store = OpenOrFail(dir);
    store->SetString("s", "v");
    store->Close();
    EXPECT_FALSE(store->IsOpen());
    EXPECT_EQ(store->GetString("s", ""), "v");
    store.reset();
    EXPECT_EQ(OpenOrFail(dir)->GetString("s", ""), "v");
}

TEST(PrefsStoreTest, CurrentFallsBackToAnInMemoryStore) {
    // Compared by address below: while nothing is installed, each call must return this same
    // object, and it must be back once the installed store is gone.
    PrefsStore& fallback = PrefsStore::Current();
    {
        PrefsStore mine;
        PrefsStore::SetCurrent(&mine);
        EXPECT_EQ(&PrefsStore::Current(), &mine);
    } // a destroyed store uninstalls itself
    EXPECT_EQ(&PrefsStore::Current(), &fallback);
    EXPECT_TRUE(fallback.Flush());
}

TEST(PrefsStoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    TempDir dir;
    // SQLite itself treats a file of zero bytes as an empty database, so this must not be reported
    // as damage or moved aside.
    WriteFileBytes(dir / PrefsStore::kFileName, "");
    auto store = OpenOrFail(dir);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->MovedAsidePath());
    store->SetInt("a", 1);
    store.reset();
    EXPECT_EQ(OpenOrFail(dir)->GetInt("a", 0), 1);
    EXPECT_TRUE(AsideFiles(dir).empty());
}

// One way to damage a store, paired with the name that its test case is listed under.
struct BadStoreCase {
    // Becomes part of the test name, so it must be unique in the list and use only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // Writes the bad database at the given path. The directory is empty when it is called, and
    // extra files such as a WAL may be put beside it.
    std::function<void(const std::filesystem::path& file)> make;
};

class PrefsStoreBadFileTest : public ::testing::TestWithParam<BadStoreCase> {};

// Runs once for each damaged file. The bytes are read before the open, since afterwards the
// original path holds the fresh store. The bad file must keep its content under the new name, and
// the fresh store must work and survive a reopen without being moved aside in turn.
TEST_P(PrefsStoreBadFileTest, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    TempDir dir;
    const auto file = dir / PrefsStore::kFileName;
    GetParam().make(file);
    const std::string original = ReadFileBytes(file);
    const bool hadWal = std::filesystem::exists(file.string() + "-wal");
    const std::string originalWal = hadWal ? ReadFileBytes(file.string() + "-wal") : "";

    Engine::LogCapture log;
    auto store = OpenOrFail(dir);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->MovedAsidePath());
    const auto aside = *store->MovedAsidePath();
    EXPECT_EQ(aside.parent_path(), dir.Path());
    // A search that may match only at position 0, so this tests for a prefix.
    EXPECT_EQ(aside.filename().string().rfind("prefs.sqlite3.corrupt-", 0), 0u) << aside;
    EXPECT_EQ(ReadFileBytes(aside), original);
    if (hadWal) {
        // The journal follows its database under the same new name. Left in place, it would sit
        // beside the fresh store and could be taken for that store's own.
        EXPECT_EQ(ReadFileBytes(aside.string() + "-wal"), originalWal);
    }
    EXPECT_TRUE(log.ContainsSubstring("PrefsStore: " + file.string() + " is not a valid preferences store ("));
    EXPECT_TRUE(log.ContainsSubstring("moved it to " + aside.string() + " and started a fresh store"));

    EXPECT_EQ(store->Count(), 0u);
    store->SetInt("fresh", 1);
    store.reset();
    auto reopened = OpenOrFail(dir);
    EXPECT_FALSE(reopened->MovedAsidePath());
    EXPECT_EQ(reopened->GetInt("fresh", 0), 1);
    // Read again after the fresh store was written, closed and reopened, to show that later use
    // does not touch the copy.
    EXPECT_EQ(ReadFileBytes(aside), original);
}

namespace {

void MakeGarbage(const std::filesystem::path& file) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    WriteFileBytes(file, bytes);
}

// A real store of many keys, closed cleanly, then cut short.
void MakeTruncated(const std::filesystem::path& file) {
    {
        std::string error;
        auto store = PrefsStore::Open(file.parent_path(), error);
        ASSERT_TRUE(store) << error;
        for (int i = 0; i < 3000; ++i) store->SetString(fmt::format("key{}", i), std::string(40, 'v'));
    }
    // Makes sure the store has grown well past a minimal file, so that half of it still leaves
    // more than 4096 bytes: a database with its start intact and its later pages gone.
    ASSERT_GT(std::filesystem::file_size(file), 8192u);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// The table layout the store accepts, so the cases built on it fail for their row alone. The value
// column has no declared type, so SQLite keeps each value in the type it was inserted with; a key
// that is TEXT PRIMARY KEY without NOT NULL may be NULL in SQLite.
const std::string kGoodTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);";

} // namespace

// The cases go from unreadable bytes, through valid databases with the wrong tables, to the right
// table with one bad row. In the rows, kind 0 is int, 1 is float and 2 is string. 4294967296 is
// 2^32 and does not fit an int32_t; 1e300 is far above the largest float, about 3.4e38. One bad
// row is enough to have the whole file moved aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsStoreBadFileTest,
    ::testing::Values(
        BadStoreCase{"Garbage", MakeGarbage},
        BadStoreCase{"GarbageWithWal",
                     [](const std::filesystem::path& f) {
                         MakeGarbage(f);
                         WriteFileBytes(f.string() + "-wal", "not a wal");
                     }},
        BadStoreCase{"Truncated", MakeTruncated},
        BadStoreCase{"HeaderOnly",
                     [](const std::filesystem::path& f) {
                         MakeTruncated(f);
                         // SQLite's file header is 100 bytes long, so the file still looks like a
                         // database at its start but has no complete page.
                         std::filesystem::resize_file(f, 100);
                     }},
        BadStoreCase{"WrongColumns", [](const auto& f) { RunSql(f, "CREATE TABLE prefs(key TEXT, value TEXT);"); }},
        BadStoreCase{"ValueTyped",
                     [](const auto& f) {
                         // A column declared TEXT makes SQLite turn inserted numbers into text, so
                         // int and float values would not keep their type. The declared type
                         // therefore counts as a wrong layout even though the column names match.
                         RunSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT "
                                   "NOT NULL);");
                     }},
        BadStoreCase{"NoNotNull",
                     [](const auto& f) { RunSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value);"); }},
        BadStoreCase{"OtherTablesOnly", [](const auto& f) { RunSql(f, "CREATE TABLE scores(x);"); }},
        BadStoreCase{"PrefsIsAView", [](const auto& f) { RunSql(f, "CREATE VIEW prefs AS SELECT 1, 2, 3;"); }},
        BadStoreCase{"UnknownKind",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 7, 1);"); }},
        BadStoreCase{"IntKindHoldsText",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 0, 'x');"); }},
        BadStoreCase{"FloatKindHoldsInteger",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 1, 3);"); }},
        BadStoreCase{"IntOutOfRange",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 0, 4294967296);"); }},
        BadStoreCase{"FloatOutOfRange",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 1, 1e300);"); }},
        BadStoreCase{"NullKey",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES(NULL, 0, 1);"); }},
        BadStoreCase{"BlobString",
                     [](const auto& f) { RunSql(f, kGoodTable + "INSERT INTO prefs VALUES('a', 2, x'00ff');"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The aside name carries the time to the second; a second bad file within
// that second must get a name of its own, not overwrite the first copy.
TEST(PrefsStoreTest, TwoBadFilesWithinASecondKeepBothCopies) {
    // Each try starts at the beginning of a second; a machine too slow to
    // open twice within it tries again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each try gets its own directory, so copies left by a try that was too slow are not
        // counted in the next.
        TempDir dir;
        const auto file = dir / PrefsStore::kFileName;
        // Sleeps in steps of a millisecond until the clock shows a new second, leaving nearly a
        // whole second for the two opens.
        for (std::time_t start = std::time(nullptr); std::time(nullptr) == start;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::time_t second = std::time(nullptr);
        std::vector<std::string> originals;
        for (const char* bytes : {"first damaged store", "second damaged store"}) {
            // In the second round this overwrites the fresh store that the first open created;
            // that store was closed at the end of the previous round.
            WriteFileBytes(file, std::string(bytes) + std::string(4096, '!'));
            originals.push_back(ReadFileBytes(file));
            auto store = OpenOrFail(dir);
            ASSERT_TRUE(store && store->MovedAsidePath());
        }
        // If the second has changed, the two names may carry different times and prove nothing
        // about a clash, so the try is dropped.
        if (std::time(nullptr) != second) continue;
        const auto aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 2u);
        EXPECT_EQ(ReadFileBytes(aside[0]), originals[0]);
        EXPECT_EQ(ReadFileBytes(aside[1]), originals[1]);
        // The first copy keeps the plain name and the second gets "-2" after it. The plain name
        // sorts first because it is a prefix of the other.
        EXPECT_EQ(aside[1].string(), aside[0].string() + "-2");
        return;
    }
    FAIL() << "no two opens fell within one second in three tries";
}

// Not damage: the store is refused with the reason, and the file stays as it
// is, where a fresh store would silently lose every later save.
TEST(PrefsStoreTest, AReadOnlyStoreFileIsRefusedAndLeftAlone) {
    TempDir dir;
    const auto file = dir / PrefsStore::kFileName;
    {
        auto store = OpenOrFail(dir);
        store->SetInt("kept", 7);
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const std::string original = ReadFileBytes(file);
    // A process running as root can write a file in spite of its permission bits, so the open has
    // to run without privileges, and the directory must first be made reachable for it.
    ASSERT_TRUE(KilnTest::ShareWithUnprivileged(dir.Path(), true));
    const std::string error = KilnTest::RunWithoutPrivileges([&] {
        std::string e;
        auto store = PrefsStore::Open(dir.Path(), e);
        // Turns both outcomes into one string, so an open that wrongly succeeds shows up as
        // "opened" in the comparison below.
        return store ? std::string("opened") : e;
    });
    EXPECT_EQ(error, "Cannot open the preferences store " + file.string() + ": the file is read-only");
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_EQ(ReadFileBytes(file), original);
}

TEST(PrefsStoreTest, StrayJournalFilesWithoutAStoreAreMovedAside) {
    TempDir dir;
    const auto file = dir / PrefsStore::kFileName;
    // A WAL left from a store that was deleted by hand must not be replayed
    // into the new one.
    {
        auto store = OpenOrFail(dir);
        store->SetInt("old", 1);
        store->Flush();
        // Copied while the store is still open, because SQLite normally deletes the WAL when the
        // last connection closes cleanly.
        std::filesystem::copy_file(file.string() + "-wal", dir / "saved-wal");
    }
    std::filesystem::remove(file);
    std::filesystem::copy_file(dir / "saved-wal", file.string() + "-wal");

    Engine::LogCapture log;
    auto store = OpenOrFail(dir);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_TRUE(log.ContainsSubstring("PrefsStore: found journal files of " + file.string()));
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // The one file moved aside is the journal itself, with its bytes kept; there was no database
    // to move with it.
    EXPECT_EQ(ReadFileBytes(aside[0]), ReadFileBytes(dir / "saved-wal"));
}

TEST(PrefsStoreTest, AnUnopenableStoreIsReportedAndLeftAlone) {
    TempDir dir;
    // A directory where the file should be: not damage, so nothing is moved.
    std::filesystem::create_directory(dir / PrefsStore::kFileName);
    std::string error;
    // Calls Open directly because OpenOrFail would record the expected refusal as a test failure.
    auto store = PrefsStore::Open(dir.Path(), error);
    EXPECT_FALSE(store);
    EXPECT_NE(error.find((dir / PrefsStore::kFileName).string()), std::string::npos) << error;
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / PrefsStore::kFileName));
}
