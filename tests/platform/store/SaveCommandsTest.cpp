/*
 * Runs the save commands as a user would, on directories and files, and checks their exit codes,
 * their messages and the store left behind. Each test seeds a store and closes it, runs commands
 * on its directory, then reopens it to see the result. The store must be closed in between because
 * each command works on the directory by itself. A command returns 0 on success and 1 when it
 * refuses.
 */
#include "platform/store/SaveCommands.h"

#include "platform/store/InstanceLock.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

using Engine::PrefsStore;
using Engine::SaveCommands;

namespace {

// Writes one entry of each kind. The store is flushed and then closed on return, so the directory
// is free for a command. 0.25 is exact in binary, so tests can compare it with ==.
void Seed(const std::filesystem::path& dir, int level, const std::string& coin) {
    std::string error;
    auto store = PrefsStore::Open(dir, error);
    ASSERT_TRUE(store) << error;
    store->SetInt("Fac_1_LV", level);
    store->SetString("Global_Coin", coin);
    store->SetFloat("Vol", 0.25f);
    ASSERT_TRUE(store->Flush());
}

// Reports a failed open and returns null, since a function with a return value cannot use ASSERT.
std::unique_ptr<PrefsStore> Reopen(const std::filesystem::path& dir) {
    std::string error;
    auto store = PrefsStore::Open(dir, error);
    EXPECT_TRUE(store) << error;
    return store;
}

} // namespace

TEST(SaveCommands, ExportThenImportMovesTheWholeSave) {
    KilnTest::TempDir tmp;
    const auto from = tmp / "from", to = tmp / "to";
    std::filesystem::create_directories(from);
    std::filesystem::create_directories(to);
    Seed(from, 7, "1234.5");
    // The target starts with different values under the same keys, so the checks below can tell an
    // import from a store left as it was, and the later restore has something to bring back.
    Seed(to, 1, "3");
    const std::string file = (tmp / "save.txt").string();
    ASSERT_EQ(SaveCommands::Export(from.string(), file), 0);
    ASSERT_EQ(SaveCommands::Import(to.string(), file), 0);
    auto store = Reopen(to);
    EXPECT_EQ(store->GetInt("Fac_1_LV", 0), 7);
    EXPECT_EQ(store->GetString("Global_Coin", ""), "1234.5");
    EXPECT_EQ(store->GetFloat("Vol", 0.0f), 0.25f);
    EXPECT_EQ(store->Count(), 3u);
    // The save it replaced is the newest backup.
    auto backups = Engine::StoreBackups(to).List();
    ASSERT_FALSE(backups.empty());
    // Closes the store before the restore replaces what is in its directory.
    store.reset();
    // Backups are numbered from 1 with the newest first, so 1 is the save that the import
    // replaced. The level goes back from 7 to the seeded 1.
    ASSERT_EQ(SaveCommands::RestoreBackup(to.string(), 1), 0);
    EXPECT_EQ(Reopen(to)->GetInt("Fac_1_LV", 0), 1);
}

TEST(SaveCommands, AGarbageImportLeavesTheSaveUntouched) {
    KilnTest::TempDir tmp;
    const auto data = tmp / "data";
    std::filesystem::create_directories(data);
    Seed(data, 4, "99");
    // Taken after the store is closed, so that the later comparison covers the finished file byte
    // by byte.
    const auto before = KilnTest::ReadFileBytes(data / PrefsStore::kFileName);
    // Wrong in two ways: the int is too large for 32 bits and the checksum does not match. The
    // checksum is the reason expected below, so it is reported ahead of the bad line.
    KilnTest::WriteFileBytes(tmp / "junk.txt", "kiln-save 1\nint\tFac_1_LV\t999999999999\nchecksum 0000000000000000\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveCommands::Import(data.string(), (tmp / "junk.txt").string()), 1);
    EXPECT_EQ(SaveCommands::Import(data.string(), (tmp / "missing.txt").string()), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("checksum does not match"), std::string::npos) << err;
    EXPECT_NE(err.find("the save is unchanged"), std::string::npos) << err;
    EXPECT_EQ(KilnTest::ReadFileBytes(data / PrefsStore::kFileName), before);
    // A refused import takes no backup either; otherwise repeated failures could push useful
    // backups out.
    EXPECT_TRUE(Engine::StoreBackups(data).List().empty());
    EXPECT_EQ(Reopen(data)->GetInt("Fac_1_LV", 0), 4);
}

TEST(SaveCommands, RestoreListsRefusesAndKeepsOffARunningGame) {
    KilnTest::TempDir tmp;
    const auto data = tmp / "data";
    std::filesystem::create_directories(data);
    Seed(data, 2, "5");
    testing::internal::CaptureStdout();
    // With no number the command lists the backups. Having none is not an error, so it still
    // returns 0.
    EXPECT_EQ(SaveCommands::RestoreBackup(data.string(), std::nullopt), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no backups"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveCommands::RestoreBackup(data.string(), 3), 1);
    std::string error;
    // Holding the lock stands in for a running game. It stays held until the test ends, so the
    // export below must refuse and leave no output file.
    auto lock = Engine::InstanceLock::Acquire(data, error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(SaveCommands::Export(data.string(), (tmp / "x.txt").string()), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("there is no backup 3"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(tmp / "x.txt"));
}
