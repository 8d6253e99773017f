/*
 * Tests the camera component inside a scene: which camera counts as main, the order in which
 * cameras are listed, and the way between screen pixels and world points. The current scene and
 * the screen size are static, so the fixture sets both before a test and puts them back after it.
 * Screen points have their origin at the bottom left, and their z is the distance in front of the
 * camera.
 */
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/GlmExpect.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Scene::SetCurrent(&scene);
        Camera::ScreenSize(1080, 1920);
    }
    void TearDown() override {
        scene.Clear();
        // The scene is a member of the fixture, so the static pointer must not outlive it.
        Scene::SetCurrent(nullptr);
        Camera::ScreenSize(1080, 1920);
        Time::Reset();
    }
    Camera* MakeCamera(const char* name, float depth = 0.0f, const char* tag = "Untagged") {
        GameObject* go = scene.CreateObject(name);
        go->tag(tag);
        auto* cam = go->AddComponent<Camera>();
        cam->depth = depth;
        return cam;
    }
    Scene scene;
};

} // namespace

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("UICamera", 5.0f);
    Camera* back = MakeCamera("Backdrop", -1.0f);
    // Without a tag the camera created first wins, not the one with the lowest depth: the backdrop
    // has -1 and still loses to 5.
    EXPECT_EQ(Camera::main(), ui);
    Camera* world = MakeCamera("WorldCamera", 0.0f, "MainCamera");
    EXPECT_EQ(Camera::main(), world);
    // The list is sorted by depth, -1, 0, 5, whatever the order of creation.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, world, ui}));

    world->enabled(false);
    EXPECT_EQ(Camera::main(), ui);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, ui}));
    world->enabled(true);
    EXPECT_EQ(Camera::main(), world);

    Destroy(world->gameObject());
    // The tick lets the destruction take effect before the main camera is asked for again.
    scene.Tick(0.0f);
    EXPECT_EQ(Camera::main(), ui);
    // An inactive object takes its camera out of the choice just as disabling the camera does.
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), back);
}

TEST_F(CameraTest, ScreenToWorldFollowsTheObjectAndTheScreenSize) {
    Camera* cam = MakeCamera("Main", 0.0f, "MainCamera");
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    GameObject* rig = scene.CreateObject("Rig");
    cam->transform()->SetParent(rig->transform(), false);
    // The camera sits 10 behind the rig, so a screen z of 10 lands on the rig's own plane, z = 0.
    cam->transform()->localPosition({0, 0, -10});

    // Portrait 1080 x 1920: half a screen is 5 units up and 5 x 9/16 across.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {0, 0, 0}, 1e-4f);
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {2.8125f, 5, 0}, 1e-4f);
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);

    // Dragging the rig drags what the screen shows.
    rig->transform()->position({-30, 2, 0});
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {-30, 2, 0}, 1e-4f);
    // The rig is at height 2 and half the view is 5 high, so a point at 7 lies on the top edge,
    // 1920.
    ExpectNear(cam->WorldToScreenPoint({-30, 7, 0}), {540, 1920, 10}, 1e-2f);

    Camera::ScreenSize(1920, 1080); // turned to landscape by the backend
    EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(1920, 1080));
    // Height keeps its 5 units and the width follows the aspect: 5 x 16/9 is about 8.89, so the
    // right edge is near -21.11.
    ExpectNear(cam->ScreenToWorldPoint({1920, 1080, 10}), {-30 + 5 * 16.0f / 9.0f, 7, 0}, 1e-3f);
    Camera::ScreenSize(0, -5); // never a zero-sized screen to divide by
    EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(1, 1));
}

TEST_F(CameraTest, PerspectiveCameraPicksThroughItsTransform) {
    Camera* cam = MakeCamera("Main");
    cam->fieldOfView = 60.0f;
    cam->transform()->position({0, 10, -20});
    cam->transform()->localEulerAngles({30, 0, 0}); // looking down at the floor
    const glm::vec3 floorPoint(3, 0, 0);
    const glm::vec3 screen = cam->WorldToScreenPoint(floorPoint);
    EXPECT_GT(screen.z, 0.0f);
    // The z from WorldToScreenPoint has to be passed back, as a pixel alone fixes only a ray and
    // not a point.
    ExpectNear(cam->ScreenToWorldPoint(screen), floorPoint, 1e-3f);
    // The picking ray starts on the near plane and runs through the point.
    const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
    // The dot product with forward measures depth along the view axis, which is the same over the
    // whole near plane even for a ray off the centre.
    EXPECT_NEAR(glm::dot(ray.origin - cam->transform()->position(), cam->transform()->forward()), cam->nearClipPlane,
                1e-4f);
    const glm::vec3 toPoint = glm::normalize(floorPoint - ray.origin);
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0.99999f);
    // The centre of the screen lies along the camera's forward.
    const glm::vec3 centre = cam->ScreenToWorldPoint({540, 960, 7});
    ExpectNear(centre, cam->transform()->position() + cam->transform()->forward() * 7.0f, 1e-3f);
}
