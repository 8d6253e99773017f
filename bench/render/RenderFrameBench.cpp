/*
 * Times the GL renderer and the interface layer driven directly, with no scene objects between.
 * Each frame empties and refills a RenderQueue, renders it, paints the interface over it, swaps
 * and waits for the GL work to end. One benchmark draws a fixed grid of 500 meshes and 60 widgets
 * with or without multisampling, the other the demo scene. Both share a Stage made on first use,
 * and must get true from Ready before touching its members.
 */
#include "OffscreenBench.h"
#include "backend/demo/DemoScene.h"
#include "backend/render/GlRenderer.h"
#include "backend/render/RenderQueue.h"
#include "backend/ui/UiLayer.h"
#include "backend/window/SdlWindow.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>


#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace Engine;

constexpr int kMeshes = 500;
constexpr int kWidgets = 60;

// One offscreen window for the whole run: creating GL contexts per benchmark
// would dominate the figures.
struct Stage {
    // First member, hence last destroyed: the interface layer and both renderers go before the
    // window that owns their context.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GlRenderer> plainRenderer; // no multisampling
    std::unique_ptr<UiLayer> ui;
    std::string error;

    // Its renderers' GL objects go with its own context.
    ~Stage() {
        if (window) window->MakeCurrent();
    }
    Stage() = default;
    Stage(Stage&&) = default;

    static Stage& Get() {
        static Stage stage = [] {
            Stage s;
            const WindowOptions options = KilnBench::PrepareOffscreen();
            s.window = SdlWindow::Create(options, &s.error);
            // Each step runs only if the one before succeeded, so error keeps the message of the
            // first failure and the later members stay null, which Ready detects.
            if (s.window) s.renderer = GlRenderer::Create(&s.error);
            if (s.renderer) s.plainRenderer = GlRenderer::Create(&s.error, 0);
            if (s.plainRenderer) s.ui = UiLayer::Create(&s.error);
            return s;
        }();
        return stage;
    }
    // Ready, with its context current: other files' benchmarks have
    // windows of their own.
    bool Ready() {
        // Not just a test: it also switches the GL context, so call it before any drawing even
        // when the stage is known to be complete.
        if (window) window->MakeCurrent();
        return window && renderer && plainRenderer && ui;
    }
    // Only zero against non-zero matters here. The number itself is not passed on, which is why
    // the benchmark reports the renderer's own sample count.
    GlRenderer& Renderer(int samples) { return samples > 0 ? *renderer : *plainRenderer; }
};

void FillMeshes(RenderQueue& queue, float timeSecs) {
    // The camera and its 540:960 aspect are fixed and do not follow the drawable size, so the same
    // view is submitted whatever the window.
    queue.SetCamera(glm::lookAt(glm::vec3(0, 0, 30), glm::vec3(0), glm::vec3(0, 1, 0)),
                    glm::perspective(glm::radians(50.0f), 540.0f / 960.0f, 0.5f, 100.0f));
    for (int i = 0; i < kMeshes; ++i) {
        const auto kind = static_cast<MeshKind>(i % static_cast<int>(kMeshKindCount));
        const float x = static_cast<float>(i % 20) - 9.5f;
        const float y = static_cast<float>(i / 20) - 12.0f;
        // The product applies right to left: a mesh is scaled, turned about its own centre, then
        // moved to its cell. Each mesh is 0.1 radians ahead of the one before, so mesh 10 is
        // already turned by 1 radian at time 0.
        glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(x * 1.2f, y * 1.6f, 0.0f));
        world = glm::rotate(world, timeSecs + static_cast<float>(i) * 0.1f, glm::vec3(0.3f, 1.0f, 0.2f));
        queue.Submit(kind, glm::scale(world, glm::vec3(0.9f)), glm::vec4(0.9f, 0.6f, 0.4f, 1.0f));
    }
}

void PaintWidgets(Painter2D& painter, glm::ivec2 size) {
    // Each pass paints two widgets, a rounded box and its label, so 30 passes make 60. They fill 5
    // columns by 6 rows: i = 29 gives x = 432 and y = 770, and its box ends at (528, 826).
    for (int i = 0; i < kWidgets / 2; ++i) {
        const float x = static_cast<float>(i % 5) * 104.0f + 16.0f;
        const float y = static_cast<float>(i / 5) * 150.0f + 20.0f;
        painter.FillRoundedRect({x, y}, {x + 96.0f, y + 56.0f}, {1.0f, 0.97f, 0.92f, 0.9f}, 16.0f);
        painter.Text("12.5K", {x + 48.0f, y + 28.0f},
                     {24.0f, {0.36f, 0.22f, 0.16f, 1.0f}, TextAlign::Center, TextVAlign::Middle, false});
    }
    (void)size;
}

void Finish() {
    // Wait for the GPU (llvmpipe threads) so the figure is the frame, not the submission.
    glFinish();
}

// Argument: requested multisampling (0 or 4).
void BM_Render500MeshesAnd60Widgets(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.Ready()) {
        state.SkipWithError(("no offscreen GL context: " + stage.error).c_str());
        return;
    }
    GlRenderer& renderer = stage.Renderer(static_cast<int>(state.range(0)));
    const glm::ivec2 size = stage.window->DrawableSize();
    RenderQueue queue;
    float t = 0.0f;
    for (auto _ : state) {
        // The queue object is reused between frames, so it is emptied first; each frame then holds
        // 500 meshes and not those of earlier frames as well.
        queue.Clear();
        FillMeshes(queue, t);
        renderer.Render(queue, size);
        stage.ui->BeginFrame(size, 1.0f / 60.0f);
        PaintWidgets(stage.ui->Painter(), size);
        stage.ui->EndFrame();
        stage.window->SwapBuffers();
        Finish();
        t += 1.0f / 60.0f;
    }
    // Read after the loop, so these describe the last frame drawn and cost the timing nothing.
    state.counters["draw_calls"] = renderer.LastDrawCalls();
    state.counters["samples"] = renderer.Samples();
}
BENCHMARK(BM_Render500MeshesAnd60Widgets)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_RenderDemoScene(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.Ready()) {
        state.SkipWithError(("no offscreen GL context: " + stage.error).c_str());
        return;
    }
    const glm::ivec2 size = stage.window->DrawableSize();
    RenderQueue queue;
    DemoScene scene;
    float t = 0.0f;
    for (auto _ : state) {
        queue.Clear();
        scene.Build(queue, t, size);
        // Uses the multisampled renderer; this benchmark has no variant without it.
        stage.renderer->Render(queue, size);
        stage.ui->BeginFrame(size, 1.0f / 60.0f);
        scene.Paint(stage.ui->Painter(), t, size);
        stage.ui->EndFrame();
        stage.window->SwapBuffers();
        Finish();
        t += 1.0f / 60.0f;
    }
    // The queue is cleared at the start of a frame, not at its end, so it still holds the last
    // frame's instances here.
    state.counters["instances"] = static_cast<double>(queue.Count());
    state.counters["draw_calls"] = stage.renderer->LastDrawCalls();
}
BENCHMARK(BM_RenderDemoScene)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
