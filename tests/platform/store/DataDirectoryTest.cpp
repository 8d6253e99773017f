/*
 * Checks how the data directory is chosen, created and tested for writing, and that a directory
 * can be locked by one holder at a time. The choice is tested with made-up variables handed in
 * through a lookup function, so those cases touch neither the disk nor the real environment. The
 * other tests work on real temporary directories, and forked processes stand in for a second game.
 */
#include "platform/store/DataDirectory.h"
#include "platform/store/InstanceLock.h"

#include "TempDir.h"
#include "support/WithoutPrivileges.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <unistd.h>

using Engine::DataDirectory;
using Engine::InstanceLock;
namespace fs = std::filesystem;

TEST(DataDirectoryTest, LocatePrefersExplicitThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string explicitDir;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // The "kiln" folder is added to a base taken from the environment but not to an explicit
    // directory: "/x/data" gives "/x/data/kiln", while "/srv/save" stays as it is. An empty or
    // relative XDG_DATA_HOME falls through to HOME.
    const std::vector<Case> cases = {
        {"explicit wins", "/srv/save", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/save"},
        {"explicit relative", "rel/dir", {}, fs::current_path() / "rel/dir"},
        {"xdg", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/kiln"},
        {"empty xdg", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/kiln"},
        {"relative xdg ignored", "", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/kiln"},
        {"home", "", {{"HOME", "/home/p/"}}, "/home/p/.local/share/kiln"},
    };
    for (const Case& c : cases) {
        // Keeps an unset variable (nullopt) apart from one set to an empty string, which the
        // "empty xdg" case needs.
        auto env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        auto r = DataDirectory::Locate(c.explicitDir, env);
        EXPECT_TRUE(r) << c.name << ": " << r.error;
        EXPECT_EQ(r.path, c.expected.lexically_normal()) << c.name;
    }
}

TEST(DataDirectoryTest, PrepareCreatesNestedDirectoriesThatAreWritable) {
    KilnTest::TempDir dir;
    auto r = DataDirectory::Prepare((dir / "a/b/kiln").string());
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(fs::is_directory(dir / "a/b/kiln"));
    // The write check leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(dir / "a/b/kiln"));
}

TEST(DataDirectoryTest, PrepareWithoutAnExplicitDirectoryUsesTheEnvironment) {
    KilnTest::TempDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    auto r = DataDirectory::Prepare(std::string());
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // changed variable to later tests.
    if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.path, dir / "kiln");
    EXPECT_TRUE(fs::is_directory(dir / "kiln"));
}

TEST(DataDirectoryTest, PathUnderARegularFileIsAClearError) {
    KilnTest::TempDir dir;
    KilnTest::WriteFileBytes(dir / "file", "x");
    auto r = DataDirectory::Prepare((dir / "file/kiln").string());
    EXPECT_FALSE(r);
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_EQ(r.error.rfind("Cannot create the data directory " + (dir / "file/kiln").string() + ": ", 0), 0u)
        << r.error;
}

// As root too: the check runs in a child without root's power over modes.
TEST(DataDirectoryTest, ReadOnlyDirectoryIsReportedNotWritable) {
    KilnTest::TempDir dir;
    fs::create_directory(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(KilnTest::ShareWithUnprivileged(dir.Path(), false));
    const std::string error = KilnTest::RunWithoutPrivileges([&] {
        auto r = DataDirectory::PrepareAt(dir / "ro");
        // Success becomes a text of its own, so a directory wrongly accepted fails the comparison
        // below.
        return r ? std::string("prepared") : r.error;
    });
    EXPECT_EQ(error, "The data directory " + (dir / "ro").string() + " is not writable: Permission denied");
    EXPECT_TRUE(fs::is_empty(dir / "ro"));
}

TEST(InstanceLockTest, SecondLockOnTheSameDirectoryIsRefusedUntilReleased) {
    KilnTest::TempDir dir;
    std::string error;
    auto first = InstanceLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->FilePath(), dir / "kiln.lock");

    std::string refused;
    // Refused even within one process, so the lock cannot be a per-process fcntl record lock,
    // which would be granted again to its owner.
    EXPECT_FALSE(InstanceLock::Acquire(dir.Path(), refused));
    EXPECT_EQ(refused, "Another Kiln game is already running with the data directory " + dir.Path().string());

    // Another process is refused as well.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The inherited descriptor shares the parent's lock; drop it first.
        first.reset();
        std::string e;
        // Exit code 0 means the lock was refused. _exit keeps the child from running the rest of
        // the test or destroying its copy of dir.
        _exit(InstanceLock::Acquire(dir.Path(), e) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child's close of its copy of the descriptor must not have freed ours.
    EXPECT_FALSE(InstanceLock::Acquire(dir.Path(), refused));

    first.reset();
    auto again = InstanceLock::Acquire(dir.Path(), error);
    EXPECT_TRUE(again) << error;
}
