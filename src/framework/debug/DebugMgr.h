#pragma once

#include "framework/singleton/KySceneSingleton.h"
#include "platform/debug/DevGui.h"
#include "platform/input/Input.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class DevGui;
class Transform;
} // namespace Engine

namespace Tallow {

// The developers' tool inside a running game: named commands, each with an
// optional shortcut key, and an overlay showing them as a grid of buttons,
// the frame rate, info lines and a label over every mesh with its triangle
// (or vertex) count. The registry always fills; everything else (drawing,
// keys, running a command, collecting info lines) happens only while the
// debug switch is on, which only the command line turns on.
class DebugMgr : public KySceneSingleton<DebugMgr> {
public:
    struct Menu {
        std::string name;
        std::optional<Engine::Key> key;
        std::function<void()> action;
    };
    // One mesh's label: what the pass that made it counted, and where the
    // mesh was at the latest pass.
    struct TriangleLabel {
        std::string text;
        int fontSize = 0;
        glm::vec4 color{1.0f};
        glm::vec3 position{0.0f};
        bool active = false;
    };

    float frameUpdateInterval = 0.5f;
    float lastFrameTime = 0.0f;
    int frames = 0;
    float fps = 0.0f;
    bool mIsHiden = false;
    bool isOpen = false;
    bool _IsShowTriangleNum = false;
    bool _IsShowVertex = false;
    Engine::RoutineHandle mTriangleScan;
    std::map<uintptr_t, TriangleLabel> mLabels;
    // The keys of mLabels in the order the labels were made, which is the
    // scan's (scene) order: labels are drawn in it, so overlapping labels
    // stack the same way in every build, whatever the objects' addresses.
    std::vector<uintptr_t> mLabelOrder;
    int mBaseFontSize = 30;
    glm::vec4 mDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    int mBigThan = 2000;
    glm::vec4 mBigThanColor{1.0f, 0.0f, 0.0f, 1.0f};
    int initPosY = 0;
    int initPosX = 40;
    int width = 200;
    int height = 70;
    std::vector<std::function<std::string()>> mDebugInfoForever;
    std::vector<Menu> _menus;

    // The debug switch, set once from the command line before the game
    // starts; off in a shipped game.
    static void SetDebug(bool on) { sIsDebug = on; }
    static bool IsDebug() { return sIsDebug; }
    bool IsShowTriangleNum() const { return _IsShowTriangleNum; }

    void AddDebugMenu(const std::string& menuName, std::function<void()> action);
    void AddDebugMenu(const std::string& menuName, Engine::Key key, std::function<void()> action);
    void DebugForever(std::function<std::string()> func);
    // Runs the first command of that name; false when the switch is off or
    // no command has the name.
    bool RunMenu(const std::string& menuName);

    // One overlay button in the grid cell (xIndex, yIndex); presses run the
    // callback.
    void AddButton(const std::function<void()>& btnCallFun, const std::string& btnName, int xIndex, int yIndex);
    // The rectangle of a grid cell, in overlay pixels.
    Engine::DevRect CellRect(int xIndex, int yIndex) const;
    // The cell of the i-th command while the command list is open: five to
    // a row, under the overlay's own controls.
    static std::pair<int, int> MenuCell(int index) { return {index % kMenuColumns, 1 + index / kMenuColumns}; }

    // The triangle scan: every pass labels every active mesh, then waits a
    // second. It never ends by itself.
    Engine::Routine ShowTriangles();
    // One scan pass over the current scene.
    void ScanTriangles();
    void SetTriangleLabel(Engine::Transform* trans, int triangleCount, int vertexCount);
    void ClearTriangleLabels();
    // Flips the labels on (the scan starts) or off (it stops and the labels go).
    void ToggleTriangleNum();

    // The overlay, drawn by the windowed backend each frame.
    void OnGUI(Engine::DevGui& gui);

    void InitSingleton() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr int kMenuColumns = 5;

private:
    void DrawTriangleLabels(Engine::DevGui& gui) const;

    // The gui of the refresh being drawn; only AddButton reads it.
    Engine::DevGui* mGui = nullptr;
    bool mDrawsOverlay = false;
    static inline bool sIsDebug = false;
};

} // namespace Tallow
