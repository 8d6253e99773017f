/*
 * Times whole frames through the engine's window and scene, once with 500 spinning meshes under a
 * 60-widget interface and once with the meshes hidden. Both benchmarks share one Stage, built on
 * first use, which holds the window, the scene and the reason when setup fails. Prepare has to run
 * before anything is drawn: it makes the window's context and the scene current and switches the
 * meshes on or off. DrawFrame then ticks, draws, presents and waits for the GL work to end.
 */
#include "OffscreenBench.h"
#include "backend/game/GameWindow.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/ui/UiComponents.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>


#include <cstdlib>
#include <string>

namespace {

using namespace Engine;

constexpr int kMeshes = 500;
constexpr int kWidgets = 60;

// A full-screen window of 60 widgets at the interface's reference size: a
// dimmed backdrop, a panel, and rows of rounded buttons with labels (an
// image and a text count as one widget each).
std::string WindowJson() {
    std::string rows;
    // The backdrop and the panel take two widgets and each button takes two more (image and text),
    // so 60 gives 29 buttons: 2 + 29 * 2 = 60. An odd kWidgets would lose one to the integer
    // division.
    const int buttons = (kWidgets - 2) / 2;
    for (int i = 0; i < buttons; ++i) {
        // Three columns at x = -300, 0 and 300, with rows 150 apart going down. The last button, i
        // = 28, lands in column 1 of row 9, at (0, -650), still inside the 1800-high panel.
        const float x = static_cast<float>(i % 3) * 300.0f - 300.0f;
        const float y = 700.0f - static_cast<float>(i / 3) * 150.0f;
        rows += fmt::format(R"({}{{"name": "btn{}", "layer": 5, "transform": {{"position": [{}, {}, 0]}},
          "components": [{{"type": "RectTransform", "fields": {{"sizeDelta": [260, 120]}}}},
                         {{"type": "Image", "fields": {{"color": "#F2A33AFF", "shape": "RoundRect", "cornerRadius": 24}}}}],
          "children": [{{"name": "txt", "layer": 5, "components": [
            {{"type": "RectTransform", "fields": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}},
            {{"type": "Text", "fields": {{"text": "Level {} 12.5K", "fontSize": 36, "color": "#FFFFFFFF", "alignment": "MiddleCenter"}}}}]}}]}})",
                            i ? "," : "", i, x, y, i + 1);
    }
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
    // Declared before the scene so that it is destroyed after it: the context must still exist
    // while the scene's views free their textures.
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Scene> scene;
    std::string error;

    // The scene's views may free textures of this window's context.
    ~Stage() {
        if (window) window->MakeCurrent();
    }
    Stage() = default;
    // The destructor above suppresses the implicit move, and the unique_ptr members rule out
    // copying, so Get's lambda could not return its Stage by value without this.
    Stage(Stage&&) = default;

    // Built once, by whichever benchmark asks first. A failure is kept as well: later callers get
    // the same stage without a window and the same error.
    static Stage& Get() {
        static Stage stage = [] {
            Stage s;
            const WindowOptions options = KilnBench::PrepareOffscreen();
            s.window = GameWindow::Create(options, &s.error);
            if (!s.window) return s;
            RegisterMotionComponents();
            RenderComponents::Register();
            UiComponents::Register();
            s.scene = std::make_unique<Scene>();
            // The pointer stays good when the Stage is moved out of the lambda, since the move
            // hands over the Scene's ownership and not its address.
            Scene::SetCurrent(s.scene.get());
            auto camera = ObjectTemplate::Parse(
                R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -30]},
                    "components": [{"type": "Camera", "fields": {"fieldOfView": 50, "backgroundColor": "#F2B58CFF"}}]})",
                "bench camera");
            auto ui = ObjectTemplate::Parse(WindowJson(), "bench window");
            if (!camera || !ui) {
                s.error = "bench templates refused (see the log)";
                // Prepare tests only the window, so dropping it is what marks the whole stage as
                // failed.
                s.window.reset();
                return s;
            }
            camera->Instantiate(nullptr, s.scene.get());
            ui->Instantiate(nullptr, s.scene.get());
            GameObject* meshes = s.scene->CreateObject("Meshes");
            for (int i = 0; i < kMeshes; ++i) {
                GameObject* object = s.scene->CreateObject(fmt::format("Mesh{}", i), meshes);
                auto* renderer = object->AddComponent<MeshRenderer>();
                renderer->mesh = static_cast<MeshKind>(i % static_cast<int>(kMeshKindCount));
                renderer->color = glm::vec4(0.9f, 0.6f, 0.4f, 1.0f);
                // A grid of 20 columns by 25 rows centred on the origin: i = 0 gives (-9.5, -12)
                // and i = 499 gives (9.5, 12), which the spacing below turns into (-11.4, -19.2)
                // and (11.4, 19.2).
                const float x = static_cast<float>(i % 20) - 9.5f;
                const float y = static_cast<float>(i / 20) - 12.0f;
                object->transform()->localPosition(glm::vec3(x * 1.2f, y * 1.6f, 0.0f));
                object->transform()->localScale(glm::vec3(0.9f));
            }
            return s;
        }();
        return stage;
    }
};

// The stage with its meshes shown or hidden; nothing (and the benchmark
// skipped) without a context.
Stage* Prepare(benchmark::State& state, bool meshes) {
    Stage& stage = Stage::Get();
    if (!stage.window) {
        state.SkipWithError(("no offscreen GL context: " + stage.error).c_str());
        return nullptr;
    }
    // Other files' benchmarks have windows of their own.
    stage.window->MakeCurrent();
    Scene::SetCurrent(stage.scene.get());
    // Set on each call, because the stage is shared and the benchmark before may have left the
    // meshes in the other state.
    stage.scene->Find("Meshes")->SetActive(meshes);
    return &stage;
}

void DrawFrame(Stage& stage) {
    // A fixed step, however long the frame really took, so the scene's time advances equally per
    // frame on slow and fast machines.
    stage.scene->Tick(1.0f / 60.0f);
    stage.window->Draw(*stage.scene);
    stage.window->Present();
    // The frame, not its submission: wait for llvmpipe's threads.
    glFinish();
}

// One frame of the game's own path: the scene's tick (meshes spinning), the
// render list, the scene renderer and the interface draw list.
void BM_GameFrame500MeshesAnd60Widgets(benchmark::State& state) {
    Stage* stage = Prepare(state, true);
    if (!stage) return;
    GameObject* meshes = stage->scene->Find("Meshes");
    float t = 0.0f;
    for (auto _ : state) {
        // Each mesh starts 6 degrees further round x than the one before: at t = 0.5, mesh 10
        // stands at 20 + 60 = 80 degrees about x and 28.5 about y. The loop is inside the timed
        // part, so moving 500 transforms counts towards the frame.
        for (int i = 0; i < meshes->childCount(); ++i)
            meshes->GetChild(i)->transform()->localEulerAngles(glm::vec3(t * 40.0f + static_cast<float>(i) * 6.0f, t * 57.0f, 0.0f));
        DrawFrame(*stage);
        t += 1.0f / 60.0f;
    }
}
// Wall-clock time, since the rasteriser's work happens on threads that this thread's CPU time
// would not include.
BENCHMARK(BM_GameFrame500MeshesAnd60Widgets)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The same window over the camera's backdrop with the meshes hidden: the
// interface pass on its own.
void BM_InterfaceFrame60Widgets(benchmark::State& state) {
    Stage* stage = Prepare(state, false);
    if (!stage) return;
    for (auto _ : state) DrawFrame(*stage);
}
BENCHMARK(BM_InterfaceFrame60Widgets)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
