/*
 * Times two text formatters and reports how many allocations each call makes. Both benchmarks
 * cycle through a fixed set of inputs, and take the difference of the process-wide allocation
 * count around the loop, divided by the iterations.
 */
#include "AllocCounter.h"

#include "framework/util/Util.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A spread like the one on screen: small piles, mid prices, huge late-game
// amounts and a few values below 1000 with decimals.
const std::array<double, 8> kValues{0.2, 12.0, 999.5, 1234.0, 3.45e12, 4.2e16, 1e123, 1.7976931348623157e308};

void BM_ShortStr(benchmark::State& state) {
    size_t i = 0;
    uint64_t before = BenchAllocCount();
    for (auto _ : state) {
        // The low three bits pick the value and the fourth picks the flag: i = 0 to 7 runs all
        // values with false, 8 to 15 with true, then it repeats.
        auto text = Tallow::Util::ShortStr(kValues[i & 7], (i & 8) != 0);
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(BenchAllocCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ShortStr);

void BM_GetTimeDesc(benchmark::State& state) {
    const std::array<float, 4> secs{0.0f, 307.0f, 3907.0f, 183845.0f};
    size_t i = 0;
    uint64_t before = BenchAllocCount();
    for (auto _ : state) {
        // The mask needs the array length to stay a power of two, here 4.
        auto text = Tallow::Util::GetTimeDesc(secs[i & 3], false);
        benchmark::DoNotOptimize(text);
        ++i;
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(BenchAllocCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetTimeDesc);

} // namespace
