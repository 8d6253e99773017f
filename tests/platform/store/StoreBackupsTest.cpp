/*
 * Tests snapshots of a store: how many are kept, when a timed one is due, and restoring one over
 * the live store. Backups are taken from an open store into its own directory and listed newest
 * first. Their content is checked by opening a copy as a store or by restoring it and reading the
 * entries back.
 */
#include "platform/store/StoreBackups.h"

#include "platform/store/PrefsStore.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

using Engine::PrefsStore;
using Engine::StoreBackups;

TEST(StoreBackups, KeepsTheNewestFiveAndAtMostOneAnHour) {
    KilnTest::TempDir dir;
    std::string error;
    auto store = PrefsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    StoreBackups backups(dir.Path());
    for (int i = 1; i <= 7; ++i) {
        store->SetInt("n", i);
        // Seven backups in quick succession all succeed, so the hourly limit does not apply to
        // Take. The new value has not been flushed explicitly, yet it must be in the snapshot.
        ASSERT_TRUE(backups.Take(*store, "test", error)) << error;
    }
    auto all = backups.List();
    ASSERT_EQ(all.size(), StoreBackups::kKeep);
    // Newest first: backup 1 holds the last value.
    for (size_t i = 0; i < all.size(); ++i) {
        // Open takes a directory and looks for a fixed file name in it, so each snapshot is copied
        // under that name into a directory of its own. This also leaves the backup itself
        // untouched.
        const auto check = dir.Path() / ("check" + std::to_string(i));
        std::filesystem::create_directories(check);
        std::filesystem::copy_file(all[i].path, check / PrefsStore::kFileName);
        auto snapshot = PrefsStore::Open(check, error);
        ASSERT_TRUE(snapshot) << error;
        // The first backup holds 7, the next 6 and so on; the lowest values belong to the backups
        // that were dropped.
        EXPECT_EQ(snapshot->GetInt("n", 0), static_cast<int>(7 - i));
        EXPECT_FALSE(snapshot->MovedAsidePath());
    }
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    // The time is passed in, so the test need not wait. A backup that is not due counts as
    // success: the call returns true and the newest backup stays the same.
    ASSERT_TRUE(backups.TakeIfDue(*store, now + 60, error));
    EXPECT_EQ(backups.List().front().path, all.front().path); // not due yet
    ASSERT_TRUE(backups.TakeIfDue(*store, now + StoreBackups::kIntervalSeconds + 1, error));
    EXPECT_NE(backups.List().front().path, all.front().path);
    // The new backup pushed out the oldest, so the number stays at the limit.
    EXPECT_EQ(backups.List().size(), StoreBackups::kKeep);

    PrefsStore memory;
    // A store without a file cannot be backed up, and the call reports this by returning false.
    EXPECT_FALSE(backups.Take(memory, "test", error));
}

TEST(StoreBackups, RestoreReplacesTheWholeStoreOrNothing) {
    KilnTest::TempDir dir;
    std::string error;
    auto store = PrefsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    store->SetInt("kept", 1);
    store->SetString("coin", "100");
    StoreBackups backups(dir.Path());
    ASSERT_TRUE(backups.Take(*store, "test", error)) << error;
    const auto snapshot = backups.List().front().path;
    // Moves the live store away from the snapshot in three ways: a key removed, a value changed
    // and a key added. A restore that merely merged entries would leave "later" behind.
    store->DeleteKey("kept");
    store->SetString("coin", "5");
    store->SetInt("later", 3);
    ASSERT_TRUE(store->Flush());

    // A damaged backup changes nothing.
    const auto bad = dir.Path() / "bad.sqlite3";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the restore reads it.
    std::ofstream(bad) << "not a database at all, just some text that is long enough to be read as one";
    EXPECT_FALSE(store->RestoreFrom(bad, error));
    EXPECT_EQ(store->GetString("coin", ""), "5");

    ASSERT_TRUE(store->RestoreFrom(snapshot, error)) << error;
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    EXPECT_EQ(store->GetString("coin", ""), "100");
    EXPECT_FALSE(store->HasKey("later"));
    // The checks above read the open store; closing and reopening shows that the restored entries
    // are also in the file.
    store.reset();
    auto reopened = PrefsStore::Open(dir.Path(), error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_FALSE(reopened->MovedAsidePath());
    EXPECT_EQ(reopened->GetString("coin", ""), "100");
    EXPECT_FALSE(reopened->HasKey("later"));
}
