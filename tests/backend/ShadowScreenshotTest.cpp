/*
 * Draws a small lit stage through the real window and checks that a projected shadow darkens the
 * right places. SetUp builds the camera, the stage and the projector rig; Draw then ticks the
 * scene once, renders it and reads the frame back. The test compares frames with the shadow on,
 * off and on again, changing nothing but the switch. One frame is also held to a stored picture,
 * so moving any object here changes that reference.
 */
#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "backend/render/FrameImage.h"
#include "framework/render/ProjectorShadow.h"
#include "framework/render/RenderVis.h"
#include "platform/camera/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "StagedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {
namespace {

using KilnTest::BackendOutputDir;

// A floor with a back wall and three walkers under a projector from the
// front, above and the right, through the game's window path.
class ShadowScreenshotTest : public KilnTest::GameWindowStage<> {
protected:
    void SetUp() override {
        GameWindowStage::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // stage would be built with no usable window.
        if (this->HasFatalFailure()) return;
        Scene::SetCurrent(&mScene);
        GameObject* eye = mScene.CreateObject("Eye");
        eye->tag("MainCamera");
        Camera* camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = glm::vec4(0.98f, 0.85f, 0.72f, 1.0f);
        eye->transform()->position({0.0f, 9.0f, -20.0f});
        eye->transform()->eulerAngles({22.0f, 0.0f, 0.0f});

        GameObject* stage = mScene.CreateObject("Stage");
        // The top of the ground is at y = 0 and its back edge at z = 7, where the front of the
        // wall begins.
        Mesh(stage, "Ground", MeshKind::Box, {0.0f, -0.25f, 1.0f}, {16.0f, 0.5f, 12.0f}, {0.96f, 0.9f, 0.82f, 1});
        Mesh(stage, "Wall", MeshKind::Box, {0.0f, 3.0f, 7.25f}, {16.0f, 6.0f, 0.5f}, {0.93f, 0.78f, 0.66f, 1});
        const glm::vec4 colours[] = {{0.95f, 0.45f, 0.4f, 1}, {0.98f, 0.8f, 0.3f, 1}, {0.45f, 0.75f, 0.5f, 1}};
        for (int i = 0; i < 3; ++i) {
            // Walkers stand at x = -4, 0 and 4, with their feet on the ground: centre 1.5, height
            // 3.
            GameObject* walker = Mesh(stage, "Walker", MeshKind::Capsule, {-4.0f + 4.0f * i, 1.5f, 0.0f},
                                      {1.6f, 3.0f, 1.6f}, colours[i]);
            // Only the walkers get this component; the ground and wall that receive the shadow do
            // not.
            walker->AddComponent<Tallow::RenderVis>();
        }

        GameObject* rig = mScene.CreateObject("ShadowProjector");
        // From the front, above and the right: the shadows fall behind and
        // to the left, where the eye sees past the walkers.
        rig->transform()->position({8.6f, 20.0f, -11.3f});
        // Position and angles belong together: this aim meets the ground near (0, 0, 1) after
        // about 25 units, well between the clip planes. Light drops 0.8 while moving 0.35 left and
        // 0.49 back, so the middle walker's centre is cast to about (-0.65, 0, 0.93).
        rig->transform()->eulerAngles({53.0f, -35.0f, 0.0f});
        Projector* projector = rig->AddComponent<Projector>();
        projector->nearClipPlane = 1.0f;
        projector->farClipPlane = 50.0f;
        mShadow = rig->AddComponent<Tallow::ProjectorShadow>();
        mShadow->ProjectorSize = 12.0f;
        mShadow->mRenderTexSize = 512;
        mShadow->mRenderTarget = stage->transform();
    }
    void TearDown() override {
        // The scene is a member of the fixture, so it must stop being the current one before the
        // fixture is destroyed.
        mScene.Clear();
        Scene::SetCurrent(nullptr);
    }
    GameObject* Mesh(GameObject* parent, const char* name, MeshKind kind, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
        GameObject* o = mScene.CreateObject(name, parent);
        o->transform()->localPosition(at);
        o->transform()->localScale(size);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = kind;
        r->color = colour;
        return o;
    }
    FrameImage Draw() {
        sWindow->PumpEvents();
        // A fixed step keeps the picture independent of the machine's speed. The tick comes before
        // the draw, so a change to UseShadow is in the scene before it is rendered.
        mScene.Tick(1.0f / 60.0f);
        sWindow->Draw(mScene);
        return sWindow->Capture();
    }
    // The weights add up to 1, so the result stays within 0 to 255. The coordinates are not
    // checked and must lie inside the frame.
    static float Luma(const FrameImage& f, int x, int y) {
        const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
        return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
    }
    // Mean brightness of a small patch of the frame.
    static float Patch(const FrameImage& f, int cx, int cy) {
        float sum = 0.0f;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) sum += Luma(f, x, y);
        // The patch is 7 by 7 pixels, so its centre must be at least 3 pixels from every edge.
        return sum / 49.0f;
    }

    Scene mScene;
    Tallow::ProjectorShadow* mShadow = nullptr;
};

TEST_F(ShadowScreenshotTest, CastersShadeTheSurfacesBehindThemAndTheSwitchTakesThemAway) {
    const FrameImage shaded = Draw();
    EXPECT_TRUE(KilnTest::MatchesBackendReference(shaded, "projected_shadow"));
    mShadow->UseShadow = false;
    const FrameImage plain = Draw();
    (void)plain.WritePng((BackendOutputDir() / "projected_shadow_off.png").string(), nullptr);
    // Where the middle walker's shadow falls on the ground behind it, and a
    // patch of ground in front of the walkers that nothing shades.
    const glm::vec3 behind = Camera::main()->WorldToScreenPoint({-0.8f, 0.0f, 1.0f});
    // Halfway between two walkers and in front of them, while the shadows fall towards larger z.
    const glm::vec3 between = Camera::main()->WorldToScreenPoint({-2.0f, 0.0f, -2.0f});
    // Screen points count y from the bottom and image rows count from the top, hence the flip.
    const int bx = static_cast<int>(behind.x), by = shaded.height - static_cast<int>(behind.y);
    const int gx = static_cast<int>(between.x), gy = shaded.height - static_cast<int>(between.y);
    EXPECT_LT(Patch(shaded, bx, by), Patch(plain, bx, by) - 15.0f);
    // Unshaded ground must look the same either way, which shows that the switch changes the
    // shadow and not the whole frame.
    EXPECT_NEAR(Patch(shaded, gx, gy), Patch(plain, gx, gy), 2.0f);
    mShadow->UseShadow = true;
    const FrameImage again = Draw();
    EXPECT_NEAR(Patch(again, bx, by), Patch(shaded, bx, by), 1.0f);
}

} // namespace
} // namespace Engine
