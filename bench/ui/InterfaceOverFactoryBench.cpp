#include "../render/FullFactory.h"
#include "../render/OffscreenBench.h"

#include "app/GameSession.h"
#include "backend/game/GameWindow.h"
#include "backend/scene/SceneRenderer.h"
#include "backend/ui/UiLayer.h"
#include "framework/render/ProjectorShadow.h"
#include "platform/Time.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiDrawList.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The real game in a window with its first factory full (ten floors at the
// top level, products on their paths, coins and earn texts in flight) and
// the main screen's whole interface over it. Made per benchmark and gone
// when its figures are taken: two live games in one process would share
// their managers.
struct FactoryWithHud {
    std::unique_ptr<Engine::GameWindow> window;
    std::unique_ptr<Kiln::App::GameSession> session;
    std::filesystem::path dir;
    std::string error;

    // With mainScreen the windows the levelling brought up (the new
    // product's reveal, the rate prompt) are closed, leaving the main
    // screen's interface; without, they stay over it.
    explicit FactoryWithHud(bool mainScreen) {
        if (Kiln::App::GameSession::Started()) {
            error = "another game is live in this process; run this benchmark with --benchmark_filter";
            return;
        }
        window = Engine::GameWindow::Create(KilnBench::PrepareOffscreen(), &error);
        if (!window) return;
        dir = std::filesystem::temp_directory_path() / ("kiln-hud-pass-bench-" + std::to_string(getpid()));
        session = KilnBench::FullFactory::Start(*window, dir, error);
        if (!session) return;
        KilnBench::FullFactory::Settle(*window, *session);
        if (mainScreen) KilnBench::FullFactory::ToMainScreen(*window, *session);
        // The shadow is another pass's cost, measured elsewhere.
        Tallow::ProjectorShadow::Instance()->UseShadow = false;
    }
    ~FactoryWithHud() {
        if (window) window->MakeCurrent();
        if (session) session->Quit();
        session.reset();
        window.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    bool Ready() const { return window && session; }
    void Frame() { KilnBench::FullFactory::Frame(*window, *session); }
};

// Frames of the full factory drawn as the game draws them, in blocks with
// its interface and with an empty interface list (the earn texts over the
// world still drawn); blocks alternate so both see the same scene and the
// same load on the machine. The time is a frame with the interface;
// `bare_ms` one without, and `interface_ms` the difference: what the
// interface pass costs, from building its draw list to the driver
// rasterising it over the world. The game's tick is outside the figures.
void BM_InterfaceOverFullFactory(benchmark::State& state) {
    FactoryWithHud stage(state.range(0) == 0);
    if (!stage.Ready()) {
        state.SkipWithError(("no game window: " + stage.error).c_str());
        return;
    }
    stage.window->MakeCurrent();
    Engine::Scene::SetCurrent(&stage.session->CurrentScene());
    Engine::UiPictureCache& pictures = stage.window->Ui().PictureCache();
    pictures.SetEnabled(state.range(1) != 0);
    const uint64_t redrawsBefore = pictures.Redraws(), composedBefore = pictures.Composed();
    const Engine::UiLayer& ui = stage.window->Ui();
    uint64_t uiDraws = 0;
    uint64_t copiedPixels = 0;
    auto& commands = Engine::CommandRegistry::Instance();
    Engine::RenderList list;
    int frame = 0;
    size_t uiCommands = 0;
    // One frame after its own tick; its seconds.
    auto draw = [&](bool withInterface) {
        // The car drives off with the parked coins now and then.
        if (++frame % 240 == 0) commands.Execute("collect");
        stage.Frame();
        const auto start = std::chrono::steady_clock::now();
        const Engine::Scene& scene = stage.session->CurrentScene();
        list.Build(scene);
        const Engine::UiDrawList uiList = withInterface ? Engine::UiDrawList::Build() : Engine::UiDrawList();
        if (withInterface) uiCommands = uiList.Commands().size();
        const uint64_t drawsBefore = ui.DrawCalls();
        const uint64_t copiedBefore = ui.CopiedPixels();
        stage.window->Renderer().Render(list, Engine::Camera::main(), uiList, stage.window->Window().DrawableSize(),
                                        Engine::Time::unscaledDeltaTime());
        if (withInterface) {
            uiDraws += ui.DrawCalls() - drawsBefore;
            copiedPixels += ui.CopiedPixels() - copiedBefore;
        }
        stage.window->Present();
        // The frame, not its submission: wait for llvmpipe's threads.
        glFinish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    constexpr int kBlock = 4;
    double bare = 0.0, full = 0.0;
    for (auto _ : state) {
        double block = 0.0;
        for (int i = 0; i < kBlock; ++i) bare += draw(false);
        for (int i = 0; i < kBlock; ++i) block += draw(true);
        full += block;
        state.SetIterationTime(block / kBlock);
    }
    const double frames = static_cast<double>(state.iterations()) * kBlock;
    state.counters["bare_ms"] = bare / frames * 1e3;
    state.counters["interface_ms"] = (full - bare) / frames * 1e3;
    state.counters["ui_commands"] = static_cast<double>(uiCommands);
    // Per frame with the interface: pictures drawn into the atlas, and
    // copied from it.
    state.counters["picture_redraws"] = static_cast<double>(pictures.Redraws() - redrawsBefore) / frames;
    state.counters["pictures_copied"] = static_cast<double>(pictures.Composed() - composedBefore) / frames;
    // The pass's draw calls per frame with the interface (the earn texts
    // over the world included).
    state.counters["ui_draws"] = static_cast<double>(uiDraws) / frames;
    // Screen pixels copied from those pictures per frame, in thousands:
    // most of the interface's cost on a software rasteriser.
    state.counters["copied_kpx"] = static_cast<double>(copiedPixels) / frames / 1e3;
    pictures.SetEnabled(true);
    // KILN_BENCH_SHOTS=DIR: the last frame with its interface, to look at.
    if (const char* shots = std::getenv("KILN_BENCH_SHOTS"))
        stage.window->Screenshot(fmt::format("{}/interface_over_factory_window{}.png", shots, state.range(0)), nullptr);
}
BENCHMARK(BM_InterfaceOverFullFactory)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"window", "pictures"})
    ->Unit(benchmark::kMillisecond)
    // A fixed count: every run makes its own game, so the library must not
    // call it again to find one.
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();

} // namespace
