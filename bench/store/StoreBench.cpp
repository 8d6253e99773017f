/*
 * Measures the preferences store at four points: writing one changing value through a config key,
 * flushing many changed keys, opening a saved store, and dumping all of it as JSON. The flush and
 * open benchmarks work in a temporary directory; the other two use a store built without one.
 * Setup is kept outside the timed part by pausing the clock or by running before the loop.
 */
#include "framework/save/DoubleCfgKey.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreAutomation.h"

#include <fmt/format.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

using Engine::PrefsStore;

namespace {

// Owns a fresh temporary directory and deletes it with its contents. Declare it before the store
// that uses it, so that the store is closed first.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiln-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, hence the writable buffer. On failure it returns
        // null and the path stays empty.
        if (char* made = mkdtemp(pattern.data())) mPath = made;
    }
    ~BenchDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Distinct for each i from 0 up, for example 47 gives Fac_4_Floor_7_LV; BM_OpenStore's count check
// relies on that.
std::string KeyName(int i) { return fmt::format("Fac_{}_Floor_{}_LV", i / 10, i % 10); }

// The coin balance is written on every frame it changes.
void BM_DoubleCfgKeyWrite(benchmark::State& state) {
    PrefsStore store;
    // The key below is given no store, so the current one is set before it is used, and cleared at
    // the end before this local goes.
    PrefsStore::SetCurrent(&store);
    Tallow::DoubleCfgKey coin("Global_Coin", 0.0);
    double value = 1234.5678;
    for (auto _ : state) {
        // Changes on each pass (1234.5678 becomes about 1234.938), so no write repeats the value
        // before it.
        value = value * 1.0000001 + 0.37;
        coin.Val(value);
    }
    benchmark::DoNotOptimize(store.GetString("Global_Coin", ""));
    PrefsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_DoubleCfgKeyWrite);

void BM_FlushChangedKeys(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchDir dir;
    std::string error;
    auto store = PrefsStore::Open(dir.Path(), error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < count; ++i) store->SetString(KeyName(i), "0");
    store->Flush();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Successive rounds differ by 1000003.25 for the same key, so all the keys really change
        // before each flush.
        for (int i = 0; i < count; ++i) store->SetString(KeyName(i), std::to_string(round * 1000003.25 + i));
        state.ResumeTiming();
        if (!store->Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushChangedKeys)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_OpenStore(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchDir dir;
    std::string error;
    {
        // This store is closed at the end of the block, before the timed loop opens the directory
        // again.
        auto store = PrefsStore::Open(dir.Path(), error);
        if (!store) {
            state.SkipWithError(error.c_str());
            return;
        }
        // A mix like a late game's save: levels, timestamps, balances.
        for (int i = 0; i < count; ++i) {
            if (i % 3 == 0) store->SetInt(KeyName(i), i);
            else if (i % 3 == 1) store->SetFloat(KeyName(i), static_cast<float>(i) * 0.5f);
            else store->SetString(KeyName(i), std::to_string(i * 1.0e30));
        }
    }
    for (auto _ : state) {
        auto store = PrefsStore::Open(dir.Path(), error);
        // Checks that the open brought back all the keys, so a partial load cannot pass for a fast
        // one.
        if (!store || store->Count() != static_cast<size_t>(count)) state.SkipWithError("open failed");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStore)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

// "prefs" answers the whole store as one JSON line; its time must grow with
// the number of keys, not with its square.
void BM_PrefsDump(benchmark::State& state) {
    PrefsStore store;
    // Padding to six digits keeps the keys the same length (Key_000042), so the output grows in
    // step with their number.
    for (int i = 0; i < state.range(0); ++i) store.SetString(fmt::format("Key_{:06}", i), "1.5E+20");
    for (auto _ : state) benchmark::DoNotOptimize(Engine::StoreAutomation::DumpJson(store));
    state.SetComplexityN(state.range(0));
}
// With ten times the keys, linear work takes about ten times as long and quadratic work about a
// hundred; Complexity() fits the curve from these two sizes.
BENCHMARK(BM_PrefsDump)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
