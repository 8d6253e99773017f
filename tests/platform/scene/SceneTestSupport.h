#pragma once

#include "platform/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SceneTest {

// Writes "<object>:<hook>" for every lifecycle call into a shared journal.
class Recorder : public Engine::Component {
public:
    Recorder() = default;
    explicit Recorder(std::vector<std::string>* j) : journal(j) {}

    std::vector<std::string>* journal = nullptr;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(name() + ":" + hook);
    }
};

// A scene of its own per test, current while the test runs, with time reset.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&scene);
    }
    void TearDown() override {
        scene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
    }

    Recorder* AddRecorder(Engine::GameObject* go) {
        return go->AddComponent<Recorder>(&journal);
    }
    Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    void Frame(float dt = 1.0f / 60.0f) { scene.Tick(dt); }
    // The journal since the last call, then emptied.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    Engine::Scene scene;
    std::vector<std::string> journal;
};

} // namespace SceneTest
