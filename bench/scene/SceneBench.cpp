/*
 * Measures two ways of getting game objects: taking one from a warm object pool and giving it
 * back, and instantiating a 40-object template. The pool benchmark writes a small template to a
 * temporary directory, points the resource store at it, and reports heap allocations per round
 * trip beside the time. The other parses its template from memory. Both first register the
 * BenchMark component that the templates name.
 */
#include "../util/AllocCounter.h"
#include "framework/pool/ObjectPool.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct BenchMark : Engine::Component {
    int value = 0;
    float speed = 0.0f;
    glm::vec3 offset{0.0f};
    Engine::GameObject* target = nullptr;
};

// 40 objects: a root, 3 groups, 12 items each with a mark component.
std::string FortyObjectTemplate() {
    // The root's target is a path to an item two levels down, while each item below targets ".",
    // so a clone has to resolve a reference in 37 of its 40 objects (1 root + 3 groups + 36
    // items).
    std::string json = R"({"name": "Floor", "components": [{"type": "BenchMark", "fields": {"value": 1, "target": "G0/I0"}}], "children": [)";
    for (int g = 0; g < 3; ++g) {
        json += (g ? "," : "") + std::string(R"({"name": "G)") + std::to_string(g) + R"(", "children": [)";
        for (int i = 0; i < 12; ++i) {
            json += (i ? "," : "") + std::string(R"({"name": "I)") + std::to_string(i) +
                    R"(", "transform": {"position": [1, 2, 3]}, "components": [{"type": "BenchMark", "fields": {"value": 3, "speed": 1.5, "offset": [1, 2, 3], "target": "."}}]})";
        }
        json += "]}";
    }
    json += "]}";
    return json;
}

// Called by both benchmarks, since a filter may run either one alone.
void RegisterBenchMark() {
    Engine::ComponentRegistry::Register<BenchMark>("BenchMark")
        .Field("value", &BenchMark::value)
        .Field("speed", &BenchMark::speed)
        .Field("offset", &BenchMark::offset)
        .Field("target", &BenchMark::target);
}

void BM_PoolGetRecycleWarm(benchmark::State& state) {
    namespace fs = std::filesystem;
    RegisterBenchMark();
    // The process id keeps two runs at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("kiln_bench_pool_" + std::to_string(::getpid()));
    fs::create_directories(root / "Particle");
    std::ofstream(root / "Particle" / "CoinFlyTxt.json")
        << R"({"name": "CoinFlyTxt", "components": [{"type": "BenchMark"}], "children": [{"name": "txt"}]})";
    Engine::ResourceStore::Instance().SetRoots({root});
    Engine::Scene scene;
    Engine::Scene::SetCurrent(&scene);
    // The library may call this function several times while it looks for an iteration count, so
    // each call starts with a new pool and not with objects from an earlier scene.
    Tallow::ObjectPool::DestroyInstance();
    auto* pool = Tallow::ObjectPool::Instance();
    pool->Init();
    Engine::GameObject* holder = scene.CreateObject("holder");
    // Warm-up: one object made and returned.
    pool->Recycle(pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), true), true);
    // Taken after the warm-up, so loading the template and making the first object stay out of the
    // count.
    const uint64_t before = BenchAllocCount();
    for (auto _ : state) {
        Engine::GameObject* o = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), true);
        benchmark::DoNotOptimize(o);
        pool->Recycle(o, true);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(BenchAllocCount() - before) / static_cast<double>(state.iterations()));
    // The scene is a local, so the current-scene pointer is reset before it goes. Pool and cache
    // are process-wide and are emptied too, so that the next call starts cold.
    scene.Clear();
    Engine::Scene::SetCurrent(nullptr);
    Tallow::ObjectPool::DestroyInstance();
    Engine::ResourceCache::Instance().Clear();
    fs::remove_all(root);
}
BENCHMARK(BM_PoolGetRecycleWarm);

void BM_CloneFortyObjectTemplate(benchmark::State& state) {
    RegisterBenchMark();
    auto tpl = Engine::ObjectTemplate::Parse(FortyObjectTemplate(), "bench.json");
    // Guards the figure: a template that parsed to fewer objects would time a smaller clone.
    if (!tpl || tpl->objectCount() != 40) {
        state.SkipWithError("template did not load");
        return;
    }
    Engine::Scene scene;
    for (auto _ : state) {
        Engine::GameObject* o = tpl->Instantiate(nullptr, &scene);
        benchmark::DoNotOptimize(o);
        // Destroying the clone is left out of the time, but has to happen each round or the scene
        // would grow with the iterations.
        state.PauseTiming();
        scene.DestroyImmediate(o);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneFortyObjectTemplate);

} // namespace
