#include "platform/Time.h"
#include "platform/render/Pictures.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "world/fx/RotateProxy.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

class RotateProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&scene);
        Engine::Pictures::Seen(true);
    }
    void TearDown() override {
        scene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
    }
    Engine::Scene scene;
};

} // namespace

// A spin about one axis turns by exactly this frame's step, whatever the
// frames before were: frames of changing length and the axis each way.
TEST_F(RotateProxyTest, EachFrameTurnsByItsOwnStepExactly) {
    struct Case {
        glm::vec3 speed;
        glm::vec3 axis;
        bool before; // the turn is applied before the old rotation
    };
    const Case cases[] = {{{0, 90, 0}, {0, 1, 0}, true}, {{0, 0, -45}, {0, 0, 1}, false}};
    for (const Case& c : cases) {
        auto* spin = scene.CreateObject("Coin")->AddComponent<RotateProxy>();
        spin->speed = c.speed;
        spin->transform()->localEulerAngles({10, 20, 30});
        scene.Tick(1.0f / 60.0f); // started: from the next frame on it turns
        // Turned by hand the same way, with the turn made afresh each frame.
        Engine::Transform* reference = scene.CreateObject("Reference")->transform();
        reference->localRotation(spin->transform()->localRotation());
        for (const float dt : {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 60.0f, 0.0f, 1.0f / 60.0f}) {
            scene.Tick(dt);
            const float degrees = (c.axis.y != 0.0f ? c.speed.y : c.speed.z) * Engine::Time::deltaTime();
            const glm::quat turn = glm::angleAxis(glm::radians(degrees), c.axis);
            reference->localRotation(c.before ? turn * reference->localRotation() : reference->localRotation() * turn);
            const glm::quat expected = reference->localRotation();
            const glm::quat got = spin->transform()->localRotation();
            EXPECT_EQ(got.w, expected.w) << dt;
            EXPECT_EQ(got.x, expected.x) << dt;
            EXPECT_EQ(got.y, expected.y) << dt;
            EXPECT_EQ(got.z, expected.z) << dt;
        }
        scene.Destroy(spin->gameObject());
        scene.Destroy(reference->gameObject());
    }
}
