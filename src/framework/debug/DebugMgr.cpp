/*
 * Keeps a registry of named commands that can be run three ways: by shortcut keys polled in
 * Update, by overlay buttons drawn in OnGUI, and by name through RunMenu. InitSingleton hooks
 * OnGUI into the overlay only if the debug switch is already on by then. Triangle labels take a
 * separate path: a routine started by ToggleTriangleNum rescans the scene into stored labels, and
 * each overlay draw projects those through the main camera.
 */
#include "framework/debug/DebugMgr.h"

#include "framework/util/Util.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/debug/DevGui.h"
#include "platform/debug/DevOverlay.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshStats.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

namespace Tallow {

namespace {

// Height of one info line in overlay pixels.
constexpr float kInfoLinePx = 36.0f;

bool CtrlHeld(const Engine::Input& in) { return in.KeyHeld(Engine::Key::LeftCtrl) || in.KeyHeld(Engine::Key::RightCtrl); }

} // namespace

void DebugMgr::InitSingleton() {
    AddDebugMenu("60FPS", [] { Engine::Application::targetFrameRate(60); });
    // Without the switch the backend has nothing to draw at all.
    if (IsDebug()) {
        Engine::DevOverlay::Set([this](Engine::DevGui& gui) { OnGUI(gui); });
        mDrawsOverlay = true;
    }
}

void DebugMgr::OnDestroy() {
    // The installed callback holds a raw pointer to this object, so it must be taken out before
    // the object goes. The flag limits that to an overlay installed here.
    if (mDrawsOverlay) Engine::DevOverlay::Set({});
    mDrawsOverlay = false;
}

void DebugMgr::AddDebugMenu(const std::string& menuName, std::function<void()> action) {
    _menus.push_back({menuName, std::nullopt, std::move(action)});
}

void DebugMgr::AddDebugMenu(const std::string& menuName, Engine::Key key, std::function<void()> action) {
    _menus.push_back({menuName, key, std::move(action)});
}

void DebugMgr::DebugForever(std::function<std::string()> func) {
    // With the switch off the producer is dropped, not kept for later, unlike a command, which is
    // registered either way.
    if (IsDebug()) mDebugInfoForever.push_back(std::move(func));
}

bool DebugMgr::RunMenu(const std::string& menuName) {
    if (!IsDebug()) return false;
    for (const Menu& menu : _menus) {
        if (menu.name != menuName) continue;
        // A copy: the command may register more commands.
        std::function<void()> action = menu.action;
        if (action) action();
        // True means the name was found, even if its action is empty.
        return true;
    }
    return false;
}

Engine::DevRect DebugMgr::CellRect(int xIndex, int yIndex) const {
    // With the default origin (40, 0) and 200 by 70 cells, cell (2, 1) starts at (440, 70).
    return {{static_cast<float>(initPosX + xIndex * width), static_cast<float>(initPosY + yIndex * height)},
            {static_cast<float>(width), static_cast<float>(height)}};
}

void DebugMgr::AddButton(const std::function<void()>& btnCallFun, const std::string& btnName, int xIndex, int yIndex) {
    // Outside OnGUI there is no gui to draw on, so the call does nothing.
    if (!mGui) return;
    if (mGui->Button(CellRect(xIndex, yIndex), btnName) && btnCallFun) btnCallFun();
}

void DebugMgr::Update() {
    if (!IsDebug()) return;
    ++frames;
    const float now = Engine::Time::unscaledTime();
    // The rate is an average over the time really elapsed, not the nominal interval: 30 frames in
    // 0.5 s give 60. Unscaled time keeps it right while game time is slowed or paused.
    if (now - lastFrameTime >= frameUpdateInterval) {
        fps = static_cast<float>(frames) / (now - lastFrameTime);
        frames = 0;
        lastFrameTime = now;
    }
    const Engine::Input& in = Engine::Input::Instance();
    // Ctrl with a letter belongs to the desktop keys (Ctrl+Q quits).
    if (CtrlHeld(in)) return;
    // Nothing in the overlay brings a hidden overlay back, so a key does.
    if (in.KeyPressed(Engine::Key::F12)) mIsHiden = !mIsHiden;
    // Actions are copied out before any runs, since a command that registers another could
    // reallocate _menus during the walk. Commands sharing a key all run, in registration order.
    std::vector<std::function<void()>> pressed;
    for (const Menu& menu : _menus)
        if (menu.key && in.KeyPressed(*menu.key)) pressed.push_back(menu.action);
    for (auto& action : pressed)
        if (action) action();
}

void DebugMgr::OnGUI(Engine::DevGui& gui) {
    if (!IsDebug() || mIsHiden) return;
    mGui = &gui;
    // Labels first, so the buttons stay readable over them.
    DrawTriangleLabels(gui);
    // A press changes isOpen inside this call, so the grid below appears or goes within the same
    // draw.
    if (isOpen) AddButton([this] { isOpen = false; }, "Close", 0, 0);
    else AddButton([this] { isOpen = true; }, "Commands", 0, 0);
    AddButton([this] { mIsHiden = true; }, "Hide", 1, 0);
    const Engine::DevRect fpsCell = CellRect(2, 0);
    gui.Text(fpsCell.min + glm::vec2(16.0f, 16.0f), fmt::format("FPS {:.1f}", fps));

    int rows = 1;
    if (isOpen) {
        // Copies: a command may register more commands while the list is walked.
        const std::vector<Menu> menus = _menus;
        for (size_t i = 0; i < menus.size(); ++i) {
            const auto [x, y] = MenuCell(static_cast<int>(i));
            AddButton(menus[i].action, menus[i].name, x, y);
            // Ends as the first free row under the grid. With seven commands the last sits in cell
            // (1, 2), so rows is 3 and the info lines start at y = 3 * 70 + 8 = 218.
            rows = y + 1;
        }
    }
    glm::vec2 line = CellRect(0, rows).min + glm::vec2(0.0f, 8.0f);
    for (const auto& producer : mDebugInfoForever) {
        if (!producer) continue;
        gui.Text(line, producer());
        line.y += kInfoLinePx;
    }

    mGui = nullptr;
}

void DebugMgr::DrawTriangleLabels(Engine::DevGui& gui) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!_IsShowTriangleNum || !camera) return;
    for (const uintptr_t key : mLabelOrder) {
        // at() throws on a missing key, so mLabelOrder and mLabels must always gain and lose their
        // keys together.
        const TriangleLabel& label = mLabels.at(key);
        if (!label.active) continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(label.position);
        if (screen.z <= 0.0f) continue; // behind the camera
        gui.Label(gui.ToOverlay({screen.x, screen.y}), label.text, static_cast<float>(label.fontSize), label.color);
    }
}

Engine::Routine DebugMgr::ShowTriangles() {
    for (;;) {
        ScanTriangles();
        // Waiting in real time keeps the scan going while game time is paused.
        co_await Engine::WaitSecondsRealtime{1.0f};
    }
}

void DebugMgr::ScanTriangles() {
    // The engine's meshes are its renderer's shapes; there are no skinned ones.
    const std::vector<Engine::MeshRenderer*> meshes = Engine::Scene::Current().FindObjectsOfType<Engine::MeshRenderer>();
    Engine::Log::Info("ShowTriangles meshFilters:{0}", meshes.size());
    for (Engine::MeshRenderer* mesh : meshes) {
        const std::optional<Engine::MeshCounts> counts = Engine::MeshStats::Of(mesh->mesh);
        if (!counts) {
            Engine::Log::Warning("ShowTriangles no mesh:{0} ", mesh->gameObject()->name());
            continue;
        }
        SetTriangleLabel(mesh->transform(), counts->triangles, counts->vertices);
    }
}

void DebugMgr::SetTriangleLabel(Engine::Transform* trans, int triangleCount, int vertexCount) {
    if (!trans) return;
    const uintptr_t key = reinterpret_cast<uintptr_t>(trans);
    auto found = mLabels.find(key);
    if (found == mLabels.end()) {
        // Text, size and colour are those of the pass that made the label.
        TriangleLabel label;
        label.text = Util::ShortStr(static_cast<double>(_IsShowVertex ? vertexCount : triangleCount), false).str();
        // Integer division adds one size step per full thousand: 2500 triangles give 30 + 2 = 32,
        // and the big colour too as they reach 2000. Both follow the triangle count even when the
        // text shows vertices.
        label.fontSize = mBaseFontSize + triangleCount / 1000;
        label.color = triangleCount >= mBigThan ? mBigThanColor : mDefaultColor;
        label.active = true;
        found = mLabels.emplace(key, label).first;
        mLabelOrder.push_back(key);
    }
    // Drawn over the screen, a label always faces the camera; only its
    // place follows the object.
    found->second.position = trans->position();
}

void DebugMgr::ClearTriangleLabels() {
    mLabels.clear();
    mLabelOrder.clear();
}

void DebugMgr::ToggleTriangleNum() {
    _IsShowTriangleNum = !_IsShowTriangleNum;
    if (_IsShowTriangleNum) {
        mTriangleScan = StartRoutine(ShowTriangles());
    } else {
        // The scan stops first, so that no later pass refills the labels just cleared. Clearing
        // also means that switching on again makes new labels with current counts.
        StopRoutine(mTriangleScan);
        ClearTriangleLabels();
    }
}

} // namespace Tallow
