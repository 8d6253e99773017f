/*
 * Loads the authored camera rig and the six factory backdrops as templates and checks that they
 * work with the controller. The rig brings its own cameras, follow point and first backdrop;
 * mBackGround then swaps the backdrop and sets the colours of the scene camera. When a backdrop
 * cannot be found, the camera falls back to the controller's plain colour.
 */
#include "../ui/WindowTestSupport.h"
#include "framework/camera/CameraBackdrop.h"
#include "framework/camera/CameraComponents.h"
#include "framework/camera/CameraMgr.h"
#include "framework/render/RenderHelperComponents.h"
#include "platform/camera/Camera.h"
#include "platform/motion/MotionComponents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Transform.h"
#include "support/GlmExpect.h"

#include <string>

namespace {

class CameraTemplatesTest : public WindowTest::WindowFixture {
protected:
    // The component types have to be registered before a template is instantiated, since the
    // templates refer to them.
    void SetUp() override {
        WindowFixture::SetUp();
        Engine::RegisterMotionComponents();
        Engine::RenderComponents::Register();
        Tallow::CameraComponents::Register();
        Tallow::RenderHelperComponents::Register();
    }
};

TEST_F(CameraTemplatesTest, TheRigDrivesItsCamerasAlongTheFloorAxisWithItsBackdrop) {
    auto rigTemplate = Engine::ResourceCache::Instance().Template("Kiln/Scene/CameraRig");
    ASSERT_TRUE(rigTemplate);
    // The rig is created without a parent, and the controller is then reached through
    // CameraMgr::Instance.
    rigTemplate->Instantiate(nullptr);
    Tallow::CameraMgr* mgr = Tallow::CameraMgr::Instance();
    ASSERT_EQ(mgr->gameObject()->name(), "CameraRig");
    ASSERT_NE(mgr->mCamera, nullptr);
    ASSERT_NE(mgr->mSceneUICamera, nullptr);
    ASSERT_NE(mgr->mCameraFollow, nullptr);
    EXPECT_EQ(Engine::Camera::main(), mgr->mCamera);
    mgr->Init();
    // The follow point's local X runs up the stack: a floor higher is 20
    // units higher in the world.
    const float startY = mgr->mCameraFollow->position().y;
    // ChangePosX works in the local space of the follow point, while the check below reads the
    // world height. Both change by 20 only if the template turns the stack so that local X points
    // straight up.
    mgr->ChangePosX(mgr->GetPos().x + 20.0f);
    EXPECT_NEAR(mgr->mCameraFollow->position().y, startY + 20.0f, 1e-3f);
    EXPECT_EQ(mgr->mCtrlMode, Tallow::CtrlMode::Y);
    // The sky of the first backdrop, and its shapes under the scene camera.
    const Engine::Transform* backdrop = mgr->mCamera->transform()->Find("Backdrop_1");
    ASSERT_NE(backdrop, nullptr);
    // The alpha of the bottom colour tells whether a backdrop's sky is in use: above 0 with one,
    // exactly 0 once the plain colour is back.
    EXPECT_GT(mgr->mCamera->backgroundColorBottom.a, 0.0f);
    mgr->mBackGround("");
    EXPECT_EQ(mgr->mCamera->backgroundColorBottom.a, 0.0f);
    EXPECT_EQ(mgr->mCamera->backgroundColor, mgr->mBackGroundColor);
}

TEST_F(CameraTemplatesTest, EveryFactoryHasABackdropOfItsOwnPalette) {
    std::vector<glm::vec4> skies;
    for (int i = 1; i <= 6; ++i) {
        const std::string path = "Kiln/Scene/Backdrop/Backdrop_" + std::to_string(i);
        SCOPED_TRACE(path);
        auto t = Engine::ResourceCache::Instance().Template(path);
        ASSERT_TRUE(t);
        Engine::GameObject* o = t->Instantiate(nullptr);
        const auto* sky = o->GetComponent<Tallow::CameraBackdrop>();
        ASSERT_NE(sky, nullptr);
        EXPECT_GE(o->GetComponentsInChildren<Engine::MeshRenderer>().size(), 6u);
        // Each sky is compared with those before it, so all pairs among the six are covered. Only
        // the top colour counts, and two backdrops sharing it would fail.
        for (const glm::vec4& other : skies) EXPECT_NE(other, sky->skyTop);
        skies.push_back(sky->skyTop);
    }
}

TEST_F(CameraTemplatesTest, AMissingBackdropKeepsThePlainColour) {
    Engine::GameObject* rig = scene.CreateObject("Rig");
    // The controller is used here without Init, with only its camera set; that is enough for
    // mBackGround.
    auto* mgr = rig->AddComponent<Tallow::CameraMgr>();
    mgr->mCamera = scene.CreateObject("Cam", rig)->AddComponent<Engine::Camera>();
    Engine::LogCapture log;
    mgr->mBackGround("Kiln/Scene/Backdrop/Nowhere");
    EXPECT_TRUE(log.Contains("CameraMgr: no backdrop at Kiln/Scene/Backdrop/Nowhere; the plain colour stays"));
    EXPECT_EQ(mgr->mCamera->backgroundColor, mgr->mBackGroundColor);
    // The failed load must not leave an empty child under the camera.
    EXPECT_EQ(mgr->mCamera->transform()->childCount(), 0);
}

} // namespace
