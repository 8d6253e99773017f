/*
 * Measures spline motion and trigger detection directly on their classes, with no scene or
 * components around them. One run moves 500 cursors over four shared curves; the other moves 300
 * spheres among 100 fixed boxes and steps the trigger world. The sphere positions are kept by the
 * benchmark and pushed into the world before each step.
 */
#include "platform/motion/CatmullRomSpline.h"
#include "platform/motion/SplineCursor.h"
#include "platform/physics/TriggerWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Engine;

namespace {

// A conveyor loop of a floor: a dozen authored points.
std::vector<CatmullRomSpline> FloorPaths() {
    std::vector<CatmullRomSpline> paths;
    for (int p = 0; p < 4; ++p) {
        std::vector<glm::vec3> pts;
        for (int i = 0; i < 12; ++i) {
            float a = static_cast<float>(i) * 0.5f;
            pts.emplace_back(std::cos(a) * (6.0f + p), 0.2f * i, std::sin(a) * 4.0f + 3.0f * i);
        }
        paths.emplace_back(pts);
    }
    return paths;
}

void BM_SplineCursorsAdvance500(benchmark::State& state) {
    auto paths = FloorPaths();
    std::vector<SplineCursor> cursors(500);
    for (size_t i = 0; i < cursors.size(); ++i) {
        // Cursors are given the address of a path, so the vector must stay alive and unresized
        // while they run; i % 4 gives each curve 125 cursors.
        cursors[i].SetPath(&paths[i % paths.size()]);
        cursors[i].Speed(2.0f);
        // Start fractions run from 0 to 96/97, so no cursor begins at the end.
        cursors[i].Frac(static_cast<float>(i % 97) / 97.0f);
    }
    glm::vec3 sink(0.0f);
    for (auto _ : state) {
        for (auto& c : cursors) {
            c.Advance(1.0f / 60.0f);
            if (c.IsAtEnd()) c.Frac(0.0f);
            SplineSample s = c.Sample();
            sink += s.position + s.tangent;
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cursors.size()));
}
BENCHMARK(BM_SplineCursorsAdvance500)->Unit(benchmark::kMicrosecond);

void BM_TriggerStep300Moving100Static(benchmark::State& state) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(-45.0f, 200.0f), yz(-5.0f, 5.0f);
    TriggerWorld world;
    for (int i = 0; i < 100; ++i) {
        world.Add(TriggerShape::Box({x(rng), yz(rng), yz(rng)}, {0.6f, 1.0f, 0.6f}), true);
    }
    struct Mover {
        TriggerWorld::VolumeId id;
        glm::vec3 pos;
        glm::vec3 vel;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < 300; ++i) {
        glm::vec3 pos(x(rng), yz(rng), yz(rng));
        movers.push_back({world.Add(TriggerShape::Sphere(pos, 0.3f), false), pos, glm::vec3(yz(rng), 0, yz(rng))});
    }
    const float dt = 0.02f;
    for (auto _ : state) {
        for (auto& m : movers) {
            m.pos += m.vel * dt;
            // Only z turns back. From z 4.95 at speed 4, a step reaches 5.03, the speed flips, and
            // the next step returns to 4.95.
            if (std::abs(m.pos.z) > 5.0f) m.vel.z = -m.vel.z;
            world.Update(m.id, TriggerShape::Sphere(m.pos, 0.3f));
        }
        benchmark::DoNotOptimize(world.Step().size());
    }
}
BENCHMARK(BM_TriggerStep300Moving100Static)->Unit(benchmark::kMicrosecond);

} // namespace
