/*
 * Times three UI steps on the same kind of synthetic screen: building the draw list, processing
 * one pointer frame, and raycasting a single point. Each benchmark constructs its own BusyScreen
 * before the timed loop, so the cost of creating objects stays out of the result. The screen makes
 * its scene current, which is how the measured calls, none of which takes a scene, have something
 * to work on.
 */
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTree.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A busy screen: six layer canvases, each with 10 panels of a laid-out
// column of 8 rows, every row an image with a label: about 1000 elements.
class BusyScreen {
public:
    // The loops give 6 layers x 10 panels x (1 panel + 8 rows + 8 labels) = 1020 elements below
    // the canvases.
    BusyScreen() {
        Engine::Scene::SetCurrent(&mScene);
        Engine::Camera::ScreenSize(1080, 1920);
        for (int layer = 0; layer < 6; ++layer) {
            Engine::GameObject* c = mScene.CreateObject("Layer" + std::to_string(layer));
            c->AddComponent<Engine::Canvas>()->sortOrder = layer;
            for (int p = 0; p < 10; ++p) {
                Engine::GameObject* panel = mScene.CreateObject("Panel" + std::to_string(p), c);
                auto* rt = panel->AddComponent<Engine::RectTransform>();
                rt->sizeDelta = {500, 900};
                // Offsets run from -200 (p = 0) to 160 (p = 9). Panels are 500 wide, so those in a
                // layer overlap heavily instead of tiling.
                rt->anchoredPosition({static_cast<float>(p * 40 - 200), 0.0f});
                panel->AddComponent<Engine::Image>();
                panel->AddComponent<Engine::LayoutGroup>()->spacing = 8;
                for (int r = 0; r < 8; ++r) {
                    Engine::GameObject* row = mScene.CreateObject("Row" + std::to_string(r), panel);
                    row->AddComponent<Engine::RectTransform>()->sizeDelta = {480, 100};
                    row->AddComponent<Engine::Image>();
                    Engine::GameObject* label = mScene.CreateObject("Label", row);
                    label->AddComponent<Engine::RectTransform>()->Stretch();
                    label->AddComponent<Engine::Text>()->text = "Floor <color=#FFCC00>12</color> 1.5aa";
                }
            }
        }
    }
    // The scene is emptied while it is still current, then the current pointer is dropped before
    // mScene itself is destroyed, so it does not dangle.
    ~BusyScreen() {
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
    }

private:
    Engine::Scene mScene;
};

void BM_UiDrawListBuild(benchmark::State& state) {
    BusyScreen screen;
    // Overwritten on every pass; the counter shows the size of the last list built.
    size_t commands = 0;
    for (auto _ : state) {
        Engine::UiDrawList list = Engine::UiDrawList::Build();
        commands = list.Commands().size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_UiDrawListBuild)->Unit(benchmark::kMicrosecond);

// What the event system does every frame: lay out, then hit-test the pointer.
void BM_UiPointerFrame(benchmark::State& state) {
    BusyScreen screen;
    auto& es = Engine::EventSystem::Instance();
    // The event system is a shared instance that outlives the screen, so it is reset before the
    // loop and again after it, while the screen's objects still exist.
    es.Reset();
    // The pointer rests at the centre of the 1080 x 1920 screen with identical input on every
    // pass.
    for (auto _ : state) es.Process({{540.0f, 960.0f}, false, false, false});
    es.Reset();
}
BENCHMARK(BM_UiPointerFrame)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    BusyScreen screen;
    // Layout is prepared once, outside the loop, so only the hit test is timed.
    Engine::UiTree::PrepareLayouts();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::UiTree::Raycast({540.0f, 960.0f}));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

} // namespace
