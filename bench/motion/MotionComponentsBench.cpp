/*
 * Measures spline following and physics stepping through scene objects and components, so
 * transforms and the physics world are part of the cost. The two follower runs differ only in the
 * parent of each product, which shows what the deeper hierarchy costs. The physics run commands a
 * new position for every coin, steps the world once and counts the contacts. Clock and
 * current-scene pointer are put back at the end, since later benchmarks share the process.
 */
#include "platform/Time.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Engine;

namespace {

// Followers on the conveyor paths of ten floors, each path under a floor
// object, as the world view builds them. With underFloors the products live
// under each floor's product folder, as the floor views keep them; without,
// they are scene roots.
void RunSplineFollowers500(benchmark::State& state, bool underFloors) {
    Time::Reset();
    // Update takes no time step; the frame begun here, once for the whole run, sets it to 1/60 s,
    // after the reset has dropped what an earlier benchmark left.
    Time::BeginFrame(1.0f / 60.0f);
    Scene scene;
    std::vector<SplinePath*> paths;
    std::vector<GameObject*> folders;
    for (int f = 0; f < 10; ++f) {
        GameObject* floor = scene.CreateObject("Floor");
        floor->transform()->position({20.0f * f, 0, 0});
        floor->transform()->localEulerAngles({0, 25, 0});
        auto* path = scene.CreateObject("Path", floor)->AddComponent<SplinePath>();
        std::vector<glm::vec3> pts;
        for (int i = 0; i < 10; ++i) pts.emplace_back(std::cos(i * 0.6f) * 5.0f, 0.0f, 2.0f * i);
        path->SetPoints(pts);
        paths.push_back(path);
        folders.push_back(scene.CreateObject("AllProducts", floor));
    }
    std::vector<SplineFollower*> followers;
    for (int i = 0; i < 500; ++i) {
        // One index picks both path and folder, so a product placed under a floor follows that
        // floor's own path; each path gets 50 products.
        const size_t floor = static_cast<size_t>(i) % paths.size();
        auto* fol = scene.CreateObject("Product", underFloors ? folders[floor] : nullptr)->AddComponent<SplineFollower>();
        fol->Path(paths[floor]);
        // With ten floors, i % 50 gives each path five start fractions, ten products on each:
        // floor index 3 gets 0.06, 0.26, 0.46, 0.66 and 0.86.
        fol->Frac(static_cast<float>(i % 50) / 50.0f);
        fol->Speed(2.0f);
        followers.push_back(fol);
    }
    for (auto _ : state) {
        for (SplineFollower* fol : followers) {
            fol->Update();
            if (fol->IsAtEnd()) fol->Frac(0.0f);
        }
        benchmark::ClobberMemory();
    }
    scene.Clear();
    Time::Reset();
}

void BM_SplineFollowers500(benchmark::State& state) { RunSplineFollowers500(state, false); }
BENCHMARK(BM_SplineFollowers500)->Unit(benchmark::kMicrosecond);

void BM_SplineFollowers500UnderFloors(benchmark::State& state) { RunSplineFollowers500(state, true); }
BENCHMARK(BM_SplineFollowers500UnderFloors)->Unit(benchmark::kMicrosecond);

// One fixed physics step: 300 coins with kinematic bodies moving by position
// commands among 100 static check points.
void BM_PhysicsStep300Moving100Static(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    // The pointer refers to a local scene, so it has to be set back to null before the function
    // returns.
    Scene::SetCurrent(&scene);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(-45.0f, 200.0f), yz(-5.0f, 5.0f);
    for (int i = 0; i < 100; ++i) {
        GameObject* go = scene.CreateObject("Check");
        go->tag("Equip");
        go->transform()->position({x(rng), yz(rng), yz(rng)});
        auto* c = go->AddComponent<Collider>();
        c->shape = Collider::Shape::Box;
        c->size = glm::vec3(1.2f, 2.0f, 1.2f);
    }
    struct Coin {
        Rigidbody* body;
        glm::vec3 pos;
        glm::vec3 vel;
    };
    std::vector<Coin> coins;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = scene.CreateObject("Coin");
        go->tag("Coin");
        glm::vec3 pos(x(rng), yz(rng), yz(rng));
        go->transform()->position(pos);
        go->AddComponent<Collider>()->radius = 0.3f;
        coins.push_back({go->AddComponent<Rigidbody>(), pos, glm::vec3(yz(rng), 0, yz(rng))});
    }
    PhysicsWorld& world = PhysicsWorld::EnsureIn(scene);
    const float dt = Time::fixedDeltaTime();
    double reports = 0.0;
    for (auto _ : state) {
        for (Coin& c : coins) {
            c.pos += c.vel * dt;
            if (std::abs(c.pos.z) > 5.0f) c.vel.z = -c.vel.z;
            // The position is tracked in c.pos and not read back from the body, so the commanded
            // path does not depend on the physics result.
            c.body->MovePosition(c.pos);
        }
        world.Step();
        reports += static_cast<double>(world.Triggers().Contacts().size());
    }
    // Averaged over the iterations, so the figure does not grow with the length of the run.
    state.counters["reports_per_step"] = reports / static_cast<double>(state.iterations());
    scene.Clear();
    Scene::SetCurrent(nullptr);
    Time::Reset();
}
BENCHMARK(BM_PhysicsStep300Moving100Static)->Unit(benchmark::kMicrosecond);

} // namespace
