/*
 * Times one frame of the engine's window and scene path with nothing in the scene but a camera and
 * a 60-widget interface. The Stage is built once, on first use, from two JSON templates, and keeps
 * the error text when the window or a template fails. The benchmark makes that scene current, then
 * repeats tick, draw, present and glFinish, so a figure covers the finished frame.
 */
#include "OffscreenBench.h"
#include "backend/game/GameWindow.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/ui/UiComponents.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

using namespace Engine;

constexpr int kWidgets = 60;

// The game frame's window (a dimmed backdrop, a panel, rows of rounded
// buttons with labels) with no meshes under it, so the figure is the
// interface pass over the camera's backdrop alone.
std::string WindowJson() {
    std::string rows;
    const int buttons = (kWidgets - 2) / 2;
    for (int i = 0; i < buttons; ++i) {
        const float x = static_cast<float>(i % 3) * 300.0f - 300.0f;
        const float y = 700.0f - static_cast<float>(i / 3) * 150.0f;
        // Doubled braces are fmt's escape for a literal brace; the single ones take the arguments.
        // The first argument is the separator, left out for i = 0 because a JSON array may not
        // begin with a comma.
        rows += fmt::format(R"({}{{"name": "btn{}", "layer": 5, "transform": {{"position": [{}, {}, 0]}},
          "components": [{{"type": "RectTransform", "fields": {{"sizeDelta": [260, 120]}}}},
                         {{"type": "Image", "fields": {{"color": "#F2A33AFF", "shape": "RoundRect", "cornerRadius": 24}}}}],
          "children": [{{"name": "txt", "layer": 5, "components": [
            {{"type": "RectTransform", "fields": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}},
            {{"type": "Text", "fields": {{"text": "Level {} 12.5K", "fontSize": 36, "color": "#FFFFFFFF", "alignment": "MiddleCenter"}}}}]}}]}})",
                            i ? "," : "", i, x, y, i + 1);
    }
    // The buttons go in as the panel's children. fmt does not scan an argument for placeholders,
    // so the plain braces already in rows come through untouched.
    return fmt::format(R"({{"name": "BenchRoot", "layer": 5, "components": [
      {{"type": "Canvas", "fields": {{"sortOrder": 0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}}}}],
      "children": [
        {{"name": "Mask", "layer": 5, "components": [
          {{"type": "RectTransform", "fields": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}},
          {{"type": "Image", "fields": {{"color": "#00000066"}}}}]}},
        {{"name": "Panel", "layer": 5, "components": [
          {{"type": "RectTransform", "fields": {{"sizeDelta": [1000, 1800]}}}},
          {{"type": "Image", "fields": {{"color": "#FFF4DEE0", "shape": "RoundRect", "cornerRadius": 36}}}}],
          "children": [{}]}}]}})",
                       rows);
}

struct Stage {
    // Members are destroyed in reverse order, so the scene goes while the window still exists.
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Scene> scene;
    std::string error;

    static Stage& Get() {
        static Stage stage = [] {
            Stage s;
            // Called before the window is created because SDL picks its video driver from the
            // environment when video starts. A driver already set there is kept.
            KilnBench::PrepareOffscreen();
            WindowOptions options;
            options.vsync = false;
            options.resizable = false;
            s.window = GameWindow::Create(options, &s.error);
            if (!s.window) return s;
            // The component types are registered ahead of the templates, which refer to them by
            // name, such as "Canvas" and "Image".
            RegisterMotionComponents();
            RenderComponents::Register();
            UiComponents::Register();
            s.scene = std::make_unique<Scene>();
            auto camera = ObjectTemplate::Parse(
                R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -30]},
                    "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "backgroundColor": "#F2B58CFF"}}]})",
                "bench camera");
            auto ui = ObjectTemplate::Parse(WindowJson(), "bench window");
            if (!camera || !ui) {
                s.error = "bench templates refused (see the log)";
                // The benchmark looks only at the window to tell whether the stage is usable, so a
                // refused template has to clear it too.
                s.window.reset();
                return s;
            }
            camera->Instantiate(nullptr, s.scene.get());
            ui->Instantiate(nullptr, s.scene.get());
            return s;
        }();
        return stage;
    }
};

// One frame of the game's path with only the interface on it: the render
// list, the scene renderer (backdrop) and the interface draw list.
void BM_InterfaceFrame60Widgets(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.window) {
        state.SkipWithError(("no offscreen GL context: " + stage.error).c_str());
        return;
    }
    // The current scene is one setting for the process, and other benchmarks change it, so it is
    // set again here and not only when the stage is built.
    Scene::SetCurrent(stage.scene.get());
    for (auto _ : state) {
        stage.scene->Tick(1.0f / 60.0f);
        stage.window->Draw(*stage.scene);
        stage.window->Present();
        // The frame, not its submission: wait for llvmpipe's threads.
        glFinish();
    }
}
// Real time is reported because much of the drawing runs on the rasteriser's own threads; at least
// two seconds of frames even out the noise.
BENCHMARK(BM_InterfaceFrame60Widgets)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
