#include "FullFactory.h"
#include "OffscreenBench.h"
#include "app/GameSession.h"
#include "backend/render/GlRenderer.h"
#include "backend/scene/SceneRenderer.h"
#include "backend/game/GameWindow.h"
#include "backend/window/SdlWindow.h"
#include "framework/render/ProjectorShadow.h"
#include "framework/render/RenderVis.h"
#include "framework/util/SceneUtil.h"
#include "world/factory/Factory.h"
#include "world/product/Product.h"
#include "world/view/GameViewMgr.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

// CPU time of every thread of the process (the rasteriser's too), ms.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The real game in a window, its first factory full: all ten floors
// unlocked and at the top level, products on every path, coins and earn
// texts in flight; the camera looks at the lower floors and the car.
struct FactoryStage {
    std::unique_ptr<Engine::GameWindow> window;
    std::unique_ptr<Kiln::App::GameSession> session;
    std::string error;
    int products = 0;

    // The session's teardown still frees textures of this window's context.
    ~FactoryStage() {
        if (window) window->MakeCurrent();
    }
    FactoryStage() = default;
    FactoryStage(FactoryStage&&) = default;

    static FactoryStage& Get() {
        static FactoryStage stage = [] {
            FactoryStage s;
            const Engine::WindowOptions options = KilnBench::PrepareOffscreen();
            s.window = Engine::GameWindow::Create(options, &s.error);
            if (!s.window) return s;
            s.session = KilnBench::FullFactory::Start(
                *s.window, std::filesystem::temp_directory_path() / "kiln-factory-bench", s.error);
            if (!s.session) {
                s.window.reset();
                return s;
            }
            // The products cast the projected shadow.
            if (::GameViewMgr::HasInstance() && ::GameViewMgr::Instance()->mCurFacView) {
                Engine::Transform* view = ::GameViewMgr::Instance()->mCurFacView->transform();
                Tallow::ProjectorShadow::Instance()->mRenderTarget = view;
                for (::Product* p : view->gameObject()->GetComponentsInChildren<::Product>(true))
                    Tallow::SceneUtil::AddMissingComponent<Tallow::RenderVis>(p->gameObject());
            }
            KilnBench::FullFactory::Settle(*s.window, *s.session);
            // The unlocks opened windows ("New product!" and the like) that
            // dim the world under a modal: the measured frame is the main
            // screen with its interface.
            KilnBench::FullFactory::ToMainScreen(*s.window, *s.session);
            if (auto reply = Engine::CommandRegistry::Instance().Execute("get view products"); reply)
                s.products = std::atoi(reply->text.c_str());
            // KILN_BENCH_SHOTS=DIR: the measured frames as pictures, with and
            // without shadows, with and without the interface, to look at.
            if (const char* shots = std::getenv("KILN_BENCH_SHOTS")) {
                for (bool withInterface : {true, false})
                    for (bool on : {true, false}) {
                        Tallow::ProjectorShadow::Instance()->UseShadow = on;
                        // Three frames: the measured ones start from the kept picture.
                        for (int i = 0; i < 3; ++i) {
                            s.Frame();
                            s.window->Draw(s.session->CurrentScene(), withInterface);
                        }
                        const std::string file = std::string(shots) + (withInterface ? "/factory" : "/world") +
                                                 (on ? "_shadow.png" : "_plain.png");
                        s.window->Screenshot(file, nullptr);
                    }
            }
            return s;
        }();
        return stage;
    }
    void Frame() { KilnBench::FullFactory::Frame(*window, *session); }
};

// The stage made current, with shadows on or off; null (the benchmark
// skipped) without a game window.
FactoryStage* Stage(benchmark::State& state, bool shadow) {
    FactoryStage& stage = FactoryStage::Get();
    if (!stage.window) {
        state.SkipWithError(("no game window: " + stage.error).c_str());
        return nullptr;
    }
    // Other files' benchmarks have windows and scenes of their own.
    stage.window->MakeCurrent();
    Engine::Scene::SetCurrent(&stage.session->CurrentScene());
    Tallow::ProjectorShadow::Instance()->UseShadow = shadow;
    return &stage;
}

// Arguments: shadows on, the interface drawn, the still picture kept, the
// camera swaying along the stack (a drag: the still part changes every frame),
// the still picture copied from and to the window (off: through a target of
// ours copied to the window at the end, as where the driver refuses it).
void BM_FullFactoryDraw(benchmark::State& state) {
    FactoryStage* found = Stage(state, state.range(0) != 0);
    if (!found) return;
    FactoryStage& stage = *found;
    Engine::GlRenderer& gl = stage.window->Gl();
    gl.SetStillCache(state.range(2) != 0);
    gl.SetStillInWindow(state.range(4) != 0);
    const bool sway = state.range(3) != 0;
    Engine::Camera* camera = Engine::Camera::main();
    const glm::vec3 home = camera ? camera->transform()->position() : glm::vec3(0.0f);
    auto& commands = Engine::CommandRegistry::Instance();
    // KILN_BENCH_PASSES=1: each pass waits for the driver and is timed on
    // its own (the frame as a whole then costs more).
    const bool passTiming = std::getenv("KILN_BENCH_PASSES") != nullptr;
    gl.SetPassTiming(passTiming);
    std::array<double, Engine::GlRenderer::kPassCount> passMs{};
    int frame = 0;
    double workMs = 0.0;
    double triangles = 0.0;
    const uint64_t redrawsBefore = gl.StillRedraws();
    for (auto _ : state) {
        state.PauseTiming();
        // The car drives off with the parked coins now and then.
        if (++frame % 240 == 0) commands.Execute("collect");
        stage.Frame();
        // After the game's own camera control, as a drag would leave it.
        if (sway && camera)
            camera->transform()->position(home + glm::vec3(0.4f * std::sin(static_cast<float>(frame) * 0.05f), 0, 0));
        state.ResumeTiming();
        const double workStart = ProcessCpuMs();
        // Without the interface: the world alone, its own share of the frame.
        stage.window->Draw(stage.session->CurrentScene(), state.range(1) != 0);
        stage.window->Present();
        // The frame, not its submission: wait for llvmpipe's threads.
        glFinish();
        workMs += ProcessCpuMs() - workStart;
        triangles += static_cast<double>(gl.LastTriangles());
        for (size_t pass = 0; pass < passMs.size(); ++pass) passMs[pass] += gl.LastPassMs()[pass];
    }
    gl.SetPassTiming(false);
    if (camera) camera->transform()->position(home);
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    // The frame's work on every thread (the rasteriser's too): less at the
    // mercy of a busy machine's scheduling than the wall time.
    state.counters["work_ms"] = workMs / frames;
    state.counters["still_redraws"] = 100.0 * static_cast<double>(gl.StillRedraws() - redrawsBefore) / frames;
    // How much of the last frame's opaque world counted as still.
    const Engine::RenderQueue& queue = stage.window->Renderer().LastQueue();
    size_t still = 0, opaque = 0;
    for (size_t kind = 0; kind < Engine::kMeshKindCount; ++kind) {
        still += queue.Still(static_cast<Engine::MeshKind>(kind)).size();
        opaque += queue.Opaque(static_cast<Engine::MeshKind>(kind)).size() +
                  queue.Still(static_cast<Engine::MeshKind>(kind)).size();
    }
    state.counters["still_share"] = opaque ? static_cast<double>(still) / static_cast<double>(opaque) : 0.0;
    state.counters["in_window"] = gl.LastFrameStillInWindow() ? 1.0 : 0.0;
    state.counters["draw_calls"] = gl.LastDrawCalls();
    state.counters["triangles"] = triangles / frames;
    if (passTiming) {
        static constexpr std::array<const char*, Engine::GlRenderer::kPassCount> kPassNames = {
            "ms_shadow_picture", "ms_still", "ms_moving", "ms_projection", "ms_backdrop", "ms_transparent"};
        for (size_t pass = 0; pass < passMs.size(); ++pass) state.counters[kPassNames[pass]] = passMs[pass] / frames;
    }
    state.counters["still_mb"] = static_cast<double>(gl.StillCacheBytes()) / (1024.0 * 1024.0);
    state.counters["products"] = stage.products;
    state.counters["rss_mb"] = KilnBench::ResidentMb();
    state.counters["heap_mb"] = KilnBench::HeapMb();
    KilnBench::DumpMappings();
    gl.SetStillCache(true);
    gl.SetStillInWindow(true);
}
BENCHMARK(BM_FullFactoryDraw)
    ->Args({1, 1, 1, 0, 1})
    ->Args({0, 1, 1, 0, 1})
    ->Args({1, 0, 1, 0, 1})
    ->Args({0, 0, 1, 0, 1})
    ->Args({1, 1, 0, 0, 1})
    ->Args({1, 0, 0, 0, 1})
    ->Args({0, 0, 0, 0, 1})
    ->Args({1, 0, 1, 1, 1})
    ->Args({1, 0, 0, 1, 1})
    ->Args({1, 1, 1, 0, 0})
    ->Args({1, 0, 1, 0, 0})
    ->Args({0, 0, 1, 0, 0})
    ->ArgNames({"shadow", "interface", "still", "sway", "window"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The gathering alone: what the frame's drawing reads from the scene (every
// shown renderer, text and projector with its world placement, what the
// main camera sees, the shadow camera's casters), the game moving on
// between frames as it does while drawn.
void BM_FactoryGather(benchmark::State& state) {
    FactoryStage* found = Stage(state, true);
    if (!found) return;
    FactoryStage& stage = *found;
    Engine::RenderList list;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Frame();
        state.ResumeTiming();
        list.Build(stage.session->CurrentScene());
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_FactoryGather)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

// The yardstick of the memory figure: an empty SDL window with its GL
// context on the same driver, clearing frames; nothing of the game. Run it
// alone (its own process), as the factory's figure is.
void BM_EmptyWindowMemory(benchmark::State& state) {
    static std::string error;
    static auto window = Engine::SdlWindow::Create(KilnBench::PrepareOffscreen(), &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    window->MakeCurrent();
    const glm::ivec2 size = window->DrawableSize();
    for (auto _ : state) {
        window->PumpEvents();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.95f, 0.71f, 0.55f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->SwapBuffers();
        glFinish();
    }
    state.counters["rss_mb"] = KilnBench::ResidentMb();
    state.counters["heap_mb"] = KilnBench::HeapMb();
    KilnBench::DumpMappings();
}
BENCHMARK(BM_EmptyWindowMemory)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();

} // namespace
