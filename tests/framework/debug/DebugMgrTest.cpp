#include "framework/debug/DebugMgr.h"
#include "platform/camera/Camera.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/debug/DevGui.h"
#include "platform/debug/DevOverlay.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshStats.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Tallow::DebugMgr;

// Records what the overlay draws and presses the buttons it is told to.
class RecordingGui final : public Engine::DevGui {
public:
    struct Drawn {
        Engine::DevRect rect;
        std::string label;
    };
    std::vector<Drawn> buttons;
    std::vector<std::string> texts;
    std::vector<std::string> labels;
    std::string press;

    glm::vec2 ScreenSize() const override { return {1080.0f, 1920.0f}; }
    bool Button(const Engine::DevRect& rect, std::string_view label) override {
        buttons.push_back({rect, std::string(label)});
        return label == press;
    }
    void Text(glm::vec2, std::string_view text) override { texts.emplace_back(text); }
    void Label(glm::vec2, std::string_view text, float, glm::vec4) override { labels.emplace_back(text); }
    glm::vec2 ToOverlay(glm::vec2 p) const override { return p; }
};

class DebugMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&mScene);
        Engine::Input::Instance().Reset();
        Engine::MeshStats::Clear();
    }
    void TearDown() override {
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        DebugMgr::SetDebug(false);
        Engine::DevOverlay::Set({});
        Engine::MeshStats::Clear();
        Engine::Input::Instance().Reset();
    }
    // The menu as the game fills it, with one key command and a duplicate.
    DebugMgr& Menu() {
        DebugMgr& debug = *DebugMgr::Instance();
        debug.AddDebugMenu("加钱-Q", Engine::Key::Q, [this] { ++mCoins; });
        debug.AddDebugMenu("Gift", [this] { ++mGifts; });
        debug.AddDebugMenu("Gift", [this] { mGifts += 100; });
        return debug;
    }
    void PressQ() {
        Engine::Input::Instance().BeginFrame();
        Engine::Input::Instance().KeyDown(Engine::Key::Q);
        mScene.Tick(1.0f / 60.0f);
    }

    Engine::Scene mScene;
    int mCoins = 0;
    int mGifts = 0;
};

// Without the switch the menu still fills (its own 60FPS first, duplicates
// kept), but nothing runs, no key is read and nothing is drawn.
TEST_F(DebugMgrTest, WithoutTheSwitchTheMenuFillsButNothingRunsOrDraws) {
    DebugMgr::SetDebug(false);
    DebugMgr& debug = Menu();
    ASSERT_EQ(debug._menus.size(), 4u);
    EXPECT_EQ(debug._menus[0].name, "60FPS");
    EXPECT_FALSE(debug._menus[0].key.has_value());
    EXPECT_EQ(debug._menus[1].key, Engine::Key::Q);
    EXPECT_EQ(debug._menus[2].name, debug._menus[3].name);

    EXPECT_FALSE(debug.RunMenu("Gift"));
    PressQ();
    debug.DebugForever([] { return std::string("info"); });
    EXPECT_TRUE(debug.mDebugInfoForever.empty());
    EXPECT_FALSE(Engine::DevOverlay::Has());
    RecordingGui gui;
    gui.press = "Commands";
    debug.OnGUI(gui);
    EXPECT_TRUE(gui.buttons.empty());
    EXPECT_TRUE(gui.texts.empty());
    EXPECT_FALSE(debug.isOpen);
    EXPECT_EQ(mCoins, 0);
    EXPECT_EQ(mGifts, 0);
}

TEST_F(DebugMgrTest, WithTheSwitchKeysAndNamesRunTheirCommands) {
    DebugMgr::SetDebug(true);
    DebugMgr& debug = Menu();
    EXPECT_TRUE(Engine::DevOverlay::Has());
    PressQ();
    EXPECT_EQ(mCoins, 1);
    // Ctrl+Q is the desktop's quit, not the money command.
    Engine::Input::Instance().BeginFrame();
    Engine::Input::Instance().KeyDown(Engine::Key::LeftCtrl);
    Engine::Input::Instance().KeyDown(Engine::Key::Q);
    mScene.Tick(1.0f / 60.0f);
    EXPECT_EQ(mCoins, 1);
    // A name runs its first entry only.
    EXPECT_TRUE(debug.RunMenu("Gift"));
    EXPECT_EQ(mGifts, 1);
    EXPECT_FALSE(debug.RunMenu("nothing"));
}

// The overlay's own buttons sit in row 0; opened, the commands fill the
// grid five to a row, each cell 200 x 70 from (40, 0); a pressed cell runs
// its command; the info lines follow the grid.
TEST_F(DebugMgrTest, TheCommandGridFollowsTheCellGeometry) {
    DebugMgr::SetDebug(true);
    DebugMgr& debug = Menu();
    for (int i = 0; i < 6; ++i) debug.AddDebugMenu("C" + std::to_string(i), [] {});
    debug.DebugForever([] { return std::string("floors 3"); });

    RecordingGui closed;
    debug.OnGUI(closed);
    ASSERT_EQ(closed.buttons.size(), 2u);
    EXPECT_EQ(closed.buttons[0].rect, (Engine::DevRect{{40, 0}, {200, 70}}));
    EXPECT_EQ(closed.buttons[1].label, "Hide");
    EXPECT_EQ(closed.buttons[1].rect, (Engine::DevRect{{240, 0}, {200, 70}}));
    RecordingGui opening;
    opening.press = "Commands";
    debug.OnGUI(opening);
    EXPECT_TRUE(debug.isOpen);

    RecordingGui open;
    open.press = "加钱-Q";
    debug.OnGUI(open);
    ASSERT_EQ(open.buttons.size(), 2u + debug._menus.size());
    EXPECT_EQ(open.buttons[0].label, "Close");
    // Entry 0 (60FPS) at column 0 of row 1, entry 6 at column 1 of row 2.
    EXPECT_EQ(open.buttons[2].rect, (Engine::DevRect{{40, 70}, {200, 70}}));
    EXPECT_EQ(open.buttons[2].label, "60FPS");
    EXPECT_EQ(open.buttons[2 + 6].rect, (Engine::DevRect{{240, 140}, {200, 70}}));
    EXPECT_EQ(open.buttons[2 + 9].rect, (Engine::DevRect{{840, 140}, {200, 70}}));
    EXPECT_EQ(mCoins, 1);
    ASSERT_EQ(open.texts.size(), 2u); // the frame rate and the info line
    EXPECT_EQ(open.texts[1], "floors 3");

    RecordingGui hide;
    hide.press = "Hide";
    debug.OnGUI(hide);
    RecordingGui hidden;
    debug.OnGUI(hidden);
    EXPECT_TRUE(hidden.buttons.empty());
}

// A label is made once, with the counts of that pass: 30 points plus one a
// thousand triangles, red from 2000 triangles; later passes only move it.
TEST_F(DebugMgrTest, TriangleLabelsKeepTheirFirstCountsAndMove) {
    DebugMgr& debug = *DebugMgr::Instance();
    Engine::GameObject* a = mScene.CreateObject("A");
    Engine::GameObject* b = mScene.CreateObject("B");
    debug.SetTriangleLabel(a->transform(), 2000, 1200);
    debug.SetTriangleLabel(b->transform(), 1999, 1100);
    const auto& la = debug.mLabels.at(reinterpret_cast<uintptr_t>(a->transform()));
    const auto& lb = debug.mLabels.at(reinterpret_cast<uintptr_t>(b->transform()));
    EXPECT_EQ(la.color, debug.mBigThanColor);
    EXPECT_EQ(lb.color, debug.mDefaultColor);
    EXPECT_EQ(la.fontSize, 32);
    EXPECT_EQ(lb.fontSize, 31);
    EXPECT_EQ(la.text, "2K");

    a->transform()->position({3.0f, 4.0f, 5.0f});
    debug.SetTriangleLabel(a->transform(), 12, 24);
    EXPECT_EQ(la.text, "2K");
    EXPECT_EQ(la.position, glm::vec3(3.0f, 4.0f, 5.0f));

    debug.ClearTriangleLabels();
    debug._IsShowVertex = true;
    debug.SetTriangleLabel(a->transform(), 12, 24);
    EXPECT_EQ(debug.mLabels.at(reinterpret_cast<uintptr_t>(a->transform())).text, "24");
}

// Overlapping labels stack in the order the scan made them, so every build
// draws the same picture: the object at the higher address is labelled first
// here, which an order taken from the addresses would put last.
TEST_F(DebugMgrTest, LabelsAreDrawnInTheOrderTheScanMadeThem) {
    DebugMgr::SetDebug(true);
    DebugMgr& debug = *DebugMgr::Instance();
    Engine::GameObject* eye = mScene.CreateObject("Eye");
    eye->transform()->position({0.0f, 0.0f, -10.0f});
    eye->AddComponent<Engine::Camera>();
    Engine::GameObject* a = mScene.CreateObject("A");
    Engine::GameObject* b = mScene.CreateObject("B");
    Engine::Transform* high = std::less<>{}(b->transform(), a->transform()) ? a->transform() : b->transform();
    Engine::Transform* low = high == a->transform() ? b->transform() : a->transform();
    debug._IsShowTriangleNum = true;
    debug.SetTriangleLabel(high, 1, 0);
    debug.SetTriangleLabel(low, 2, 0);
    debug.SetTriangleLabel(high, 3, 0); // moved only: keeps its place in the order
    RecordingGui gui;
    debug.OnGUI(gui);
    EXPECT_EQ(gui.labels, (std::vector<std::string>{"1", "2"}));

    debug.ClearTriangleLabels();
    debug.SetTriangleLabel(low, 4, 0);
    RecordingGui again;
    debug.OnGUI(again);
    EXPECT_EQ(again.labels, (std::vector<std::string>{"4"}));
}

// A mesh the renderer never built has nothing to count: it is reported and
// the pass goes on to the next.
TEST_F(DebugMgrTest, AScanSkipsAMeshWithoutGeometryWithAWarning) {
    Engine::MeshStats::Set(Engine::MeshKind::Box, {12, 24});
    mScene.CreateObject("Ball")->AddComponent<Engine::MeshRenderer>()->mesh = Engine::MeshKind::Sphere;
    mScene.CreateObject("Crate")->AddComponent<Engine::MeshRenderer>()->mesh = Engine::MeshKind::Box;
    Engine::LogCapture log;
    DebugMgr& debug = *DebugMgr::Instance();
    debug.ScanTriangles();
    EXPECT_TRUE(log.ContainsSubstring("ShowTriangles meshFilters:2"));
    EXPECT_TRUE(log.ContainsSubstring("ShowTriangles no mesh:Ball "));
    ASSERT_EQ(debug.mLabels.size(), 1u);
    EXPECT_EQ(debug.mLabels.begin()->second.text, "12");

    // The developer command runs the scan every second until flipped off.
    debug.ToggleTriangleNum();
    mScene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(debug.IsShowTriangleNum());
    EXPECT_EQ(debug.mLabels.size(), 1u);
    debug.ToggleTriangleNum();
    EXPECT_TRUE(debug.mLabels.empty());
}

} // namespace
