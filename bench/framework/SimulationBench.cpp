/*
 * Compares two ways of queuing work on the global simulation: a typed event, and a call carrying a
 * lambda. Both only bump the same counter, so the difference lies in scheduling and dispatch.
 * Queue and clock are reset at both ends, as they outlive the run.
 */
#include "framework/reactive/Simulation.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>

namespace {

class BenchTick : public Tallow::Simulation::Event<BenchTick> {
public:
    BenchTick() { ShouldCache = true; }
    void Execute() override { ++sRuns; }
    static inline long sRuns = 0;
};

// Schedules 10,000 events over the next ten seconds, then ticks frames at
// 60 fps until all have run.
template <bool Pooled>
void BM_SimulationScheduleAndTick(benchmark::State& state) {
    constexpr int kEvents = 10000;
    Engine::Time::Reset();
    Tallow::Simulation::Clear();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            // 7919 shares no factor with 10000, so each due time from 0 to 9.999 s comes up once,
            // out of order: i = 2 gives 15838 % 10000 = 5838, or 5.838 s.
            float due = static_cast<float>((i * 7919) % kEvents) * 0.001f;
            if constexpr (Pooled) {
                Tallow::Simulation::Schedule<BenchTick>(due);
            } else {
                Tallow::Simulation::ScheduleCall(due)->Action = [] { ++BenchTick::sRuns; };
            }
        }
        while (Tallow::Simulation::Tick() > 0) Engine::Time::BeginFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
    benchmark::DoNotOptimize(BenchTick::sRuns);
    Tallow::Simulation::Clear();
    Engine::Time::Reset();
}
BENCHMARK(BM_SimulationScheduleAndTick<true>)->Name("BM_SimulationScheduleAndTick/pooled")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulationScheduleAndTick<false>)->Name("BM_SimulationScheduleAndTick/calls")->Unit(benchmark::kMicrosecond);

} // namespace
