/*
 * Gives interface tests a private scene on a screen of known size, with short helpers to build and
 * drive it. The clock, current scene, screen size, tweens and pointer state are shared by the
 * whole process, so they are set before a test and reset after it. A test builds a canvas, hangs
 * rects under it, then advances time with Frame or Frames and sends pointer input through the
 * event system.
 */
#pragma once

#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/motion/TweenRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace UiTest {

// A scene of its own with a 1000 x 2000 screen, fresh pointer state and no
// tweens left over from another test.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&scene);
        Engine::Camera::ScreenSize(1000, 2000);
        Engine::TweenRunner::Instance().KillAll();
        Engine::EventSystem::Instance().Reset();
        Engine::UiComponents::Register();
    }
    // The scene is emptied while it is still current and then detached, because this member is
    // about to be destroyed and must not stay set as the current scene.
    void TearDown() override {
        Engine::EventSystem::Instance().Reset();
        scene.Clear();
        Engine::TweenRunner::Instance().KillAll();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Camera::ScreenSize(1080, 1920);
        Engine::Time::Reset();
    }

    Engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = scene.CreateObject(name, parent);
        auto* c = go->AddComponent<Engine::Canvas>();
        c->sortOrder = sortOrder;
        return c;
    }
    // A rect of a fixed size anchored at one point of its parent.
    Engine::RectTransform* MakeRect(const std::string& name, Engine::GameObject* parent, glm::vec2 size,
                                    glm::vec2 pos = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f},
                                    glm::vec2 pivot = {0.5f, 0.5f}) {
        Engine::GameObject* go = scene.CreateObject(name, parent);
        auto* rt = go->AddComponent<Engine::RectTransform>();
        // With equal anchors the parent's size drops out, so sizeDelta is the actual size.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->anchoredPosition(pos);
        return rt;
    }
    Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, glm::vec2 size,
                             glm::vec2 pos = {0, 0}) {
        return MakeRect(name, parent, size, pos)->gameObject()->AddComponent<Engine::Image>();
    }
    void Frame(float dt = kDt) { scene.Tick(dt); }
    // At the default step, 300 frames make five seconds.
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // A full tap at a top-left screen point, through the per-frame routing.
    void TapAt(glm::vec2 topLeft) {
        // The flags are pressed, held and released. The release comes at the same point as the
        // press, so the pointer has not moved and this is a tap, not a drag.
        Engine::EventSystem::Instance().Process({topLeft, true, true, false});
        Engine::EventSystem::Instance().Process({topLeft, false, false, true});
    }

    Engine::Scene scene;
};

} // namespace UiTest
