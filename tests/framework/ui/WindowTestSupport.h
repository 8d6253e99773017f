/*
 * Common ground for the window tests. Test windows, sub-views and the fixture's event listeners
 * all append to one journal, so a single list shows hooks and events in the order they really
 * happened. The fixture resets the shared engine and framework state before and after a test,
 * instantiates the authored interface root, and offers helpers to register templates, step frames
 * and read the journal. Component types have to be registered before a template that names them is
 * built, which SetUp() takes care of.
 */
#pragma once

#include "framework/events/EventManager.h"
#include "framework/events/game/LGEventCloseWindow.h"
#include "framework/events/game/LGEventOpenWindow.h"
#include "framework/ui/BaseWindowWrapper.h"
#include "framework/ui/IUILifecyle.h"
#include "framework/ui/UIRootTwoD.h"
#include "framework/ui/WindowComponents.h"
#include "framework/ui/WindowMgr.h"
#include "platform/ResourceStore.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/motion/TweenRunner.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WindowTest {

// Every hook of every test window, as "<window>:<hook>", plus the window
// events as "open:<name>" / "close:<name>".
inline std::vector<std::string>& Journal() {
    // The function is inline, so all test sources that include this header share this one list. It
    // outlives the single test, which is why SetUp() and TearDown() both clear it.
    static std::vector<std::string> journal;
    return journal;
}

// Passing the concrete class on to the wrapper gives each test window its own typed Instance(),
// while the recording is written once here.
template <typename Self>
class JournalWindow : public Tallow::BaseWindowWrapper<Self> {
public:
    // The explicit this-> is needed because the base class depends on the template parameter, so a
    // bare WindowName() would not be looked up there.
    void Note(const char* hook) { Journal().push_back(this->WindowName() + ":" + hook); }
    void InitCtrl() override { Note("InitCtrl"); }
    void LogicUpdate() override { Note("LogicUpdate"); }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void OnOpen() override { Note("OnOpen"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnClose() override {
        Note("OnClose");
        // OnClose is the one hook here that goes on to the base class. The note comes first, so
        // that it precedes anything the base version might cause to be journaled.
        Tallow::BaseWindow::OnClose();
    }
    void InitMsg() override { Note("InitMsg"); }
    void ClearMsg() override { Note("ClearMsg"); }
};

// These names have to match the ones registered in SetUp(), because RegWindow() writes the window
// name into the template as a component type.
class WinA final : public JournalWindow<WinA> {};
class WinB final : public JournalWindow<WinB> {};
class WinC final : public JournalWindow<WinC> {};
class WinD final : public JournalWindow<WinD> {};

// Records under a name of its own, so that a test can see where a sub-view's calls fall among
// those of its window. The test owns it; RegLifecyle() is handed a plain pointer.
class SubView final : public Tallow::IUILifecyle {
public:
    explicit SubView(std::string n) : name(std::move(n)) {}
    std::string name;
    void OnPreOpen() override { Journal().push_back(name + ":OnPreOpen"); }
    void InitMsg() override { Journal().push_back(name + ":InitMsg"); }
    void ClearMsg() override { Journal().push_back(name + ":ClearMsg"); }
    void OnPreClose() override { Journal().push_back(name + ":OnPreClose"); }
    void DestroyUI() override { Journal().push_back(name + ":DestroyUI"); }
};

// A scene with the authored interface root, a fresh window manager and the
// test windows registered.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // Starts from known state, since the singletons outlive a single test. The order matters: the
    // scene is current, the asset roots are set and the component types are registered before the
    // root template is loaded and instantiated.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&scene);
        Engine::Camera::ScreenSize(1080, 1920);
        Engine::TweenRunner::Instance().KillAll();
        Engine::EventSystem::Instance().Reset();
        Tallow::EventManager::Clear();
        Tallow::WindowMgr::DestroyInstance();
        // Kept so that TearDown() can give other tests in the same run their own roots back.
        savedRoots = Engine::ResourceStore::Instance().Roots();
        Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
        // Templates cached under the former roots could otherwise be served in place of the ones
        // from the source assets.
        Engine::ResourceCache::Instance().Clear();
        Tallow::WindowComponents::Register();
        Engine::ComponentRegistry::Register<WinA>("WinA");
        Engine::ComponentRegistry::Register<WinB>("WinB");
        Engine::ComponentRegistry::Register<WinC>("WinC");
        Engine::ComponentRegistry::Register<WinD>("WinD");
        auto rootTemplate = Engine::ObjectTemplate::Load("Kiln/UI/UIRootTwoD");
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so tests may use root
        // without checking it.
        ASSERT_TRUE(rootTemplate);
        root = rootTemplate->Instantiate()->GetComponent<Tallow::UIRootTwoD>();
        ASSERT_EQ(Tallow::UIRootTwoD::Instance(), root);
        Tallow::EventManager::AddListener<Tallow::LGEventOpenWindow>(
            Tallow::Delegate<const Tallow::LGEventOpenWindow&>::Function(&OnOpenEvent));
        Tallow::EventManager::AddListener<Tallow::LGEventCloseWindow>(
            Tallow::Delegate<const Tallow::LGEventCloseWindow&>::Function(&OnCloseEvent));
        // Drops whatever the setup itself recorded, so that a test begins with an empty list.
        Journal().clear();
    }
    void TearDown() override {
        // The scene goes first, while the managers that its objects may still call during
        // destruction exist. The current scene is unset further down, before the member itself is
        // destroyed.
        scene.Clear();
        Tallow::EventManager::Clear();
        Tallow::WindowMgr::DestroyInstance();
        Engine::TweenRunner::Instance().KillAll();
        Engine::EventSystem::Instance().Reset();
        Engine::ResourceCache::Instance().Clear();
        Engine::ResourceStore::Instance().SetRoots(savedRoots);
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
        Journal().clear();
    }

    static void OnOpenEvent(const Tallow::LGEventOpenWindow& e) { Journal().push_back("open:" + e.mName); }
    static void OnCloseEvent(const Tallow::LGEventCloseWindow& e) { Journal().push_back("close:" + e.mName); }

    // Registers a window template: the behaviour named like the window and a
    // WindowInfo with the given fields (JSON object body).
    void RegWindow(const std::string& name, const std::string& infoFields, const std::string& extra = "") {
        // For "WinA" with the fields "group": 1 this gives an object named Win_WinA with a
        // RectTransform, a WindowInfo whose group is 1, and the component WinA. The extra text
        // lands directly before "components", so if it is not empty it must end with a comma.
        const std::string json = R"({"name": "Win_)" + name + R"(", )" + extra +
                                 R"("components": [{"type": "RectTransform"}, {"type": "WindowInfo", "fields": {)" +
                                 infoFields + R"(}}, {"type": ")" + name + R"("}]})";
        auto t = Engine::ObjectTemplate::Parse(json, "Win_" + name + ".json");
        // Leaves just this helper on failure; the calling test goes on, and the printed JSON shows
        // what was rejected.
        ASSERT_TRUE(t) << json;
        mgr()->RegTemplate(name, t);
    }
    static Tallow::WindowMgr* mgr() { return Tallow::WindowMgr::Instance(); }
    // Returns the entries since the last call and empties the journal. LogicUpdate entries are
    // removed, because their number depends on how many frames a test happens to run.
    std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        std::erase_if(out, [](const std::string& s) { return s.ends_with(":LogicUpdate"); });
        return out;
    }
    void Frame(float dt = kDt) { scene.Tick(dt); }
    // With the default step, 30 frames make 0.5 s, longer than the 0.3 s animations that the tests
    // set.
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    Engine::Scene scene;
    Tallow::UIRootTwoD* root = nullptr;
    std::vector<std::filesystem::path> savedRoots;
};

} // namespace WindowTest
