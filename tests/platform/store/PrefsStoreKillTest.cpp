#include "platform/store/PrefsStore.h"

#include "TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Engine::PrefsStore;

namespace {

constexpr int kKeysPerBatch = 100;

std::string BatchValue(int32_t batch, int key) {
    // Long values so that a flush spans many pages and the WAL checkpoints
    // often: kills land inside commits and checkpoints alike.
    return fmt::format("{}/{}/{}", batch, key, std::string(180, 'x'));
}

// The child: every batch rewrites all keys with the batch number, toggles one
// key's presence and records the batch as the counter, then flushes and
// reports the finished batch on `report`.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int report) {
    std::string error;
    auto store = PrefsStore::Open(dir, error);
    if (!store) _exit(3);
    int32_t batch = store->GetInt("counter", 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        ++batch;
        for (int k = 0; k < kKeysPerBatch; ++k) store->SetString(fmt::format("k{}", k), BatchValue(batch, k));
        if (batch % 2 == 0)
            store->SetInt("even", batch);
        else
            store->DeleteKey("even");
        store->SetInt("counter", batch);
        if (!store->Flush()) _exit(4);
        if (write(report, &batch, sizeof batch) != sizeof batch) _exit(5);
    }
    _exit(0);
}

// The last batch the child reported before `timeoutMs` ran out (or it died);
// `fallback` when it reported none.
int32_t LastReported(int fd, int32_t fallback, int timeoutMs) {
    int32_t last = fallback;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0) {
        int32_t batch = 0;
        if (read(fd, &batch, sizeof batch) != sizeof batch) break; // the child is gone
        last = batch;
        timeoutMs = 0; // drain what is there, wait no more
    }
    return last;
}

} // namespace

// Kills land at random points of the writer's open and flushes. What Flush
// called finished must be on the disk afterwards, whatever the disk's speed:
// half the rounds wait for a first finished flush before the random delay,
// so the writer is sure to be caught in later flushes too, not only in open.
TEST(PrefsStoreKillTest, AKilledWriterAlwaysLeavesTheLastWholeFlush) {
    KilnTest::TempDir dir;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int32_t previous = 0;
    for (int round = 0; round < 30; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.Path(), fds[1]);
        }
        close(fds[1]);
        const bool afterAFlush = round % 2 == 1;
        int32_t reported = previous;
        if (afterAFlush) {
            reported = LastReported(fds[0], previous, 60000);
            ASSERT_GT(reported, previous) << "round " << round << ": the writer finished no flush in a minute";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        reported = LastReported(fds[0], reported, 0);
        close(fds[0]);

        std::string error;
        auto store = PrefsStore::Open(dir.Path(), error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        ASSERT_FALSE(store->MovedAsidePath()) << "round " << round;
        const int32_t counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, reported) << "round " << round << ": a finished flush was lost";
        previous = std::max(previous, counter);
        if (counter == 0) {
            EXPECT_EQ(store->Count(), 0u) << "round " << round;
            continue;
        }
        EXPECT_EQ(store->Count(), static_cast<size_t>(kKeysPerBatch + 1 + (counter % 2 == 0 ? 1 : 0)));
        for (int k = 0; k < kKeysPerBatch; ++k)
            ASSERT_EQ(store->GetString(fmt::format("k{}", k), "absent"), BatchValue(counter, k))
                << "round " << round << ": key " << k << " is not from batch " << counter;
        EXPECT_EQ(store->GetInt("even", -1), counter % 2 == 0 ? counter : -1) << "round " << round;
    }
}
