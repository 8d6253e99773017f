/*
 * Checks a projected shadow: a component on a projector renders casters into a texture through its
 * own camera, and the projector throws that texture onto the scene. A test changes settings, runs
 * Frame so that the component picks them up, then calls Pass, which builds the render list that
 * the assertions inspect. Command buffer mode draws the renderers under a RenderVis marker, while
 * layer mode selects by layer mask and uses a replacement shader. Visibility is recorded during
 * the build, so the tests build a list before they read it.
 */
#include "framework/render/ProjectorShadow.h"
#include "framework/render/RenderVis.h"
#include "framework/save/LocalSave.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

using Tallow::ProjectorShadow;
using Tallow::RenderVis;

namespace {

// A projector above a floor with two products, one marked as a caster, and
// the scene camera looking at them.
class ProjectorShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&scene);
        Engine::GameObject* eye = scene.CreateObject("Eye");
        // Makes this the main camera, whose view decides which casters count as visible.
        eye->tag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        eye->transform()->position({0.0f, 5.0f, -20.0f});
        factory = scene.CreateObject("Factory");
        floor = Mesh("Ground", factory, Engine::MeshKind::Plane);
        floor->transform()->localScale({20.0f, 1.0f, 20.0f});
        walker = Mesh("Walker", factory, Engine::MeshKind::Capsule);
        walker->AddComponent<RenderVis>();
        // Carries no marker of its own: it casts because it sits under the walker, which has one.
        Mesh("Hat", walker, Engine::MeshKind::Cone);
        Mesh("Crate", factory, Engine::MeshKind::Box);
        rig = scene.CreateObject("Shadow");
        rig->transform()->position({0.0f, 30.0f, 0.0f});
        // Turned to look straight down from height 30; the floor at 0 lies between the near plane
        // at 1 and the far plane at 60.
        rig->transform()->eulerAngles({90.0f, 0.0f, 0.0f});
        projector = rig->AddComponent<Engine::Projector>();
        projector->nearClipPlane = 1.0f;
        projector->farClipPlane = 60.0f;
        shadow = rig->AddComponent<ProjectorShadow>();
        // Set before the first Frame, which is when the component starts and makes its texture and
        // camera.
        shadow->mRenderTexSize = 256;
        shadow->mRenderTarget = factory->transform();
    }
    void TearDown() override {
        scene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        Engine::Time::Reset();
    }
    Engine::GameObject* Mesh(const char* name, Engine::GameObject* parent, Engine::MeshKind kind) {
        Engine::GameObject* o = scene.CreateObject(name, parent);
        o->AddComponent<Engine::MeshRenderer>()->mesh = kind;
        return o;
    }
    void Frame() { scene.Tick(1.0f / 60.0f); }
    // Builds the list anew on each call. Null means that no texture pass was made; a returned
    // pointer refers into list, so fetch it again after another build.
    const Engine::TexturePass* Pass() {
        list.Build(scene);
        return list.TexturePasses().empty() ? nullptr : &list.TexturePasses().front();
    }

    Engine::Scene scene;
    Engine::RenderList list;
    Engine::GameObject* factory = nullptr;
    Engine::GameObject* floor = nullptr;
    Engine::GameObject* walker = nullptr;
    Engine::GameObject* rig = nullptr;
    Engine::Projector* projector = nullptr;
    ProjectorShadow* shadow = nullptr;
};

TEST_F(ProjectorShadowTest, SetUpMakesTheTextureCameraAndProjectionAndDrawsOnlyMarkedCasters) {
    Engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("ProjectShadow Start"));
    ASSERT_NE(shadow->mShadowRT, nullptr);
    EXPECT_EQ(shadow->mShadowRT->name, "ShadowRT");
    EXPECT_EQ(shadow->mShadowRT->width, 256);
    ASSERT_NE(shadow->mShadowCam, nullptr);
    EXPECT_EQ(shadow->mShadowCam->depth, -100.0f);
    EXPECT_EQ(shadow->mShadowCam->targetTexture, shadow->mShadowRT.get());
    EXPECT_EQ(shadow->mShadowCam->backgroundColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(shadow->mShadowCam->farClipPlane, 60.0f);
    // The shadow camera never takes the screen.
    EXPECT_EQ(Engine::Camera::main()->gameObject()->name(), "Eye");
    ASSERT_NE(projector->material, nullptr);
    EXPECT_EQ(projector->material->GetTexture("_ShadowTex"), shadow->mShadowRT.get());
    EXPECT_FLOAT_EQ(projector->orthographicSize, 23.0f);

    const Engine::TexturePass* pass = Pass();
    ASSERT_NE(pass, nullptr);
    // The walker and its hat: the crate and the floor are not marked.
    EXPECT_EQ(pass->items.size(), 2u);
    ASSERT_EQ(list.Projections().size(), 1u);
    EXPECT_EQ(list.Projections().front().texture, shadow->mShadowRT.get());
}

TEST_F(ProjectorShadowTest, SwitchingOffAndResizingTakeEffectAtTheNextFrame) {
    Frame();
    // The component reads its fields when it ticks, so this has no effect until the next Frame.
    shadow->UseShadow = false;
    Frame();
    EXPECT_EQ(Pass(), nullptr);
    EXPECT_TRUE(list.Projections().empty());
    shadow->UseShadow = true;
    shadow->ProjectorSize = 12.0f;
    Frame();
    EXPECT_NE(Pass(), nullptr);
    EXPECT_EQ(list.Projections().size(), 1u);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 12.0f);
    EXPECT_FLOAT_EQ(shadow->mShadowCam->orthographicSize, 12.0f);
}

TEST_F(ProjectorShadowTest, CastersArePickedUpAsTheyComeAndGoAndEmptyMarkersAddNothing) {
    Frame();
    // A marker with no renderer under it.
    scene.CreateObject("Empty", factory)->AddComponent<RenderVis>();
    Engine::GameObject* second = Mesh("Second", factory, Engine::MeshKind::Sphere);
    second->AddComponent<RenderVis>();
    Frame();
    // Walker, hat and second make 3; the marker without a renderer adds none. Switching the walker
    // off below takes its hat along, which leaves 1.
    EXPECT_EQ(Pass()->items.size(), 3u);
    walker->SetActive(false);
    Frame();
    EXPECT_EQ(Pass()->items.size(), 1u);
    // Without a target the list stays as it was last filled.
    shadow->mRenderTarget = nullptr;
    Frame();
    EXPECT_EQ(Pass()->items.size(), 1u);
}

TEST_F(ProjectorShadowTest, LayerModeDrawsTheCasterLayersWithTheReplacementShader) {
    Frame();
    walker->layer(9);
    floor->layer(3);
    // Only bit 9 is set. The hat and the crate keep their own layer and the floor moves to 3, so
    // the walker alone is drawn: a layer, unlike a marker, does not reach down to children.
    shadow->mLayerCaster = 1 << 9;
    shadow->UseCommandBuf = false;
    Frame();
    EXPECT_TRUE(shadow->mShadowCam->CommandBuffers().empty());
    EXPECT_EQ(shadow->mShadowCam->replacementShader, "Kiln/FlatShadow");
    EXPECT_EQ(shadow->mShadowCam->replacementTag, "RenderType");
    EXPECT_EQ(Pass()->items.size(), 1u);
    // And back: the replacement material is kept for later switches.
    shadow->UseCommandBuf = true;
    Frame();
    ASSERT_NE(shadow->mReplaceMat, nullptr);
    EXPECT_EQ(shadow->mShadowCam->CommandBuffers().size(), 1u);
    EXPECT_EQ(Pass()->items.size(), 2u);
}

TEST_F(ProjectorShadowTest, OnlyCastersOnScreenAreDrawnAndOnlyWhenAFrameIsDrawn) {
    Frame();
    Frame();
    // A headless game draws nothing: the list is never made.
    EXPECT_TRUE(shadow->mCommandBuf->Commands().empty());
    Engine::GameObject* away = Mesh("Away", factory, Engine::MeshKind::Sphere);
    away->AddComponent<RenderVis>();
    away->transform()->position({0.0f, 5.0f, -60.0f}); // behind the eye
    Frame();
    ASSERT_NE(Pass(), nullptr);
    EXPECT_EQ(Pass()->items.size(), 2u); // the walker and its hat
    // One draw command for each caster on screen, the walker and its hat; away is marked as well
    // but adds none, because the main camera cannot see it.
    EXPECT_EQ(shadow->mCommandBuf->Commands().size(), 2u);
    EXPECT_TRUE(walker->GetComponent<RenderVis>()->IsVisible());
    EXPECT_FALSE(away->GetComponent<RenderVis>()->IsVisible());
}

TEST_F(ProjectorShadowTest, TheSwitchIsStoredAndAStoredChoiceIsReadAtStart) {
    // Written before the first Frame, since the stored choice is read when the component starts.
    Tallow::LocalSave::SetInt(ProjectorShadow::kShadowKey, 0);
    Frame();
    EXPECT_FALSE(shadow->UseShadow);
    EXPECT_EQ(Pass(), nullptr);
    shadow->SetUseShadow(true);
    // The default 7 is not a value the switch stores, so a missing entry cannot pass for 0 or 1.
    EXPECT_EQ(Tallow::LocalSave::GetInt(ProjectorShadow::kShadowKey, 7), 1);
    Frame();
    EXPECT_NE(Pass(), nullptr);
    shadow->SetUseShadow(false);
    EXPECT_EQ(Tallow::LocalSave::GetInt(ProjectorShadow::kShadowKey, 7), 0);
    // The fixture does not reset the save, so a leftover entry would set the switch in later
    // tests.
    Tallow::LocalSave::DeleteKey(ProjectorShadow::kShadowKey);
}

TEST_F(ProjectorShadowTest, RenderVisRecordsWhetherTheMainCameraSawItsObject) {
    auto* vis = walker->GetComponent<RenderVis>();
    Frame();
    // IsVisible is updated by the build, not by a move, so each move needs a Frame and a Build
    // before it is checked.
    list.Build(scene);
    EXPECT_TRUE(vis->IsVisible());
    walker->transform()->position({0.0f, 5.0f, -60.0f}); // behind the eye
    Frame();
    list.Build(scene);
    EXPECT_FALSE(vis->IsVisible());
    // A marker switched off is no longer seen.
    walker->transform()->position({0.0f, 0.0f, 0.0f});
    Frame();
    list.Build(scene);
    // Takes effect at once, with no Frame or Build in between.
    vis->enabled(false);
    EXPECT_FALSE(vis->IsVisible());
}

} // namespace
