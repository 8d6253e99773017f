#include "platform/store/PrefsStore.h"

#include "TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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
// key's presence and records the batch as the counter, then flushes.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir) {
    std::string error;
    auto store = PrefsStore::Open(dir, error);
    if (!store) _exit(3);
    int32_t batch = store->GetInt("counter", 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        ++batch;
        for (int k = 0; k < kKeysPerBatch; ++k) store->SetString(fmt::format("k{}", k), BatchValue(batch, k));
        if (batch % 2 == 0)
            store->SetInt("even", batch);
        else
            store->DeleteKey("even");
        store->SetInt("counter", batch);
        if (!store->Flush()) _exit(4);
    }
    _exit(0);
}

} // namespace

TEST(PrefsStoreKillTest, AKilledWriterAlwaysLeavesTheLastWholeFlush) {
    KilnTest::TempDir dir;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int32_t previous = 0;
    for (int round = 0; round < 30; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(dir.Path());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        std::string error;
        auto store = PrefsStore::Open(dir.Path(), error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        ASSERT_FALSE(store->MovedAsidePath()) << "round " << round;
        const int32_t counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, previous) << "round " << round << ": a finished flush was lost";
        previous = counter;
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
    // The rounds must have exercised real flushes, not only kills during open.
    EXPECT_GT(previous, 10);
}
