/*
 * Times the delivery of one coin event to 1 or 10 listeners. The listener registry is static and
 * keeps pointers into a local vector, so it is emptied before the run and again before the vector
 * goes.
 */
#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventEarnCoin.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct EarnListener {
    double total = 0.0;
    void OnEarn(const Tallow::LGEventEarnCoin& e) { total += e.mCoin; }
};

// One broadcast of a reused event, as the floors raise it per check point.
void BM_EventManagerBroadcast(benchmark::State& state) {
    Tallow::EventManager::Clear();
    std::vector<EarnListener> listeners(static_cast<size_t>(state.range(0)));
    // The vector already has its full size, so these addresses hold.
    for (auto& l : listeners) Tallow::EventManager::AddListener(&l, &EarnListener::OnEarn);
    Tallow::LGEventEarnCoin evt(1, 2, 1.5, {});
    for (auto _ : state) {
        Tallow::EventManager::Broadcast(evt);
    }
    benchmark::DoNotOptimize(listeners.front().total);
    Tallow::EventManager::Clear();
}
BENCHMARK(BM_EventManagerBroadcast)->Arg(1)->Arg(10);

} // namespace
