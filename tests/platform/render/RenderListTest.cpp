#include "platform/camera/Camera.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderList.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace Engine {
namespace {

class RenderListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderComponents::Register();
        Scene::SetCurrent(&mScene);
    }
    void TearDown() override {
        mScene.Clear();
        Scene::SetCurrent(nullptr);
    }
    GameObject* Instantiate(const std::string& json, std::vector<std::string>* errors = nullptr) {
        auto tmpl = ObjectTemplate::Parse(json, "test.json", errors);
        return tmpl ? tmpl->Instantiate(nullptr, &mScene) : nullptr;
    }
    Scene mScene;
};

// What the player sees is what is active, enabled and visible, in the order
// it was shown (a template's parts in hierarchy order), with the parent's
// placement applied.
TEST_F(RenderListTest, GathersVisibleMeshesInShownOrderWithWorldMatrices) {
    GameObject* root = Instantiate(R"({"name": "Root", "transform": {"position": [10, 0, 0]}, "children": [
        {"name": "A", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": "#FF000080"}}],
         "children": [{"name": "A1", "layer": 3, "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cone"}}]}]},
        {"name": "Off", "active": false, "children": [
          {"name": "Under", "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Disabled", "components": [{"type": "MeshRenderer", "enabled": false}]},
        {"name": "Invisible", "components": [{"type": "MeshRenderer", "fields": {"visible": false}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"mesh": "RoundedBox"}}]}
    ]})");
    ASSERT_NE(root, nullptr);
    RenderList list;
    list.Build(mScene);
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].mesh, MeshKind::Sphere);
    EXPECT_EQ(list.Items()[1].mesh, MeshKind::Cone);
    EXPECT_EQ(list.Items()[2].mesh, MeshKind::RoundedBox);
    EXPECT_EQ(list.Items()[1].layer, 3);
    EXPECT_FLOAT_EQ(list.Items()[0].colour.a, 128.0f / 255.0f);
    // The world matrix carries the parent's offset and the object's scale.
    const glm::mat4& world = list.Items()[0].world;
    EXPECT_FLOAT_EQ(world[3].x, 11.0f);
    EXPECT_FLOAT_EQ(world[3].z, 3.0f);
    EXPECT_FLOAT_EQ(world[0].x, 2.0f);

    // Showing the hidden branch brings it in; rebuilding replaces, never appends.
    root->FindChild("Off")->SetActive(true);
    list.Build(mScene);
    EXPECT_EQ(list.Items().size(), 4u);
}

TEST_F(RenderListTest, WorldTextsAndLiveParticlesAreGathered) {
    GameObject* root = Instantiate(R"({"name": "Root", "children": [
        {"name": "Label", "transform": {"position": [0, 5, 0]},
         "components": [{"type": "TextMesh", "fields": {"text": "+5K", "fontSize": 40, "color": "#FFEE00FF"}}]},
        {"name": "Empty", "components": [{"type": "TextMesh"}]}
    ]})");
    ASSERT_NE(root, nullptr);
    auto* effect = root->AddComponent<ParticleEffect>();
    effect->burst.settings.burstCount = 7;
    effect->Play();
    RenderList list;
    list.Build(mScene);
    ASSERT_EQ(list.Texts().size(), 1u) << "an empty text draws nothing";
    EXPECT_EQ(list.Texts()[0].text, "+5K");
    EXPECT_FLOAT_EQ(list.Texts()[0].position.y, 5.0f);
    EXPECT_FLOAT_EQ(list.Texts()[0].fontSize, 40.0f);
    EXPECT_EQ(list.Items().size(), 7u);
    for (const RenderItem& item : list.Items()) EXPECT_EQ(item.mesh, MeshKind::Sphere);
    effect->Stop(true);
    list.Build(mScene);
    EXPECT_TRUE(list.Items().empty());
}

// The list is read from the live renderers: what leaves (hidden, disabled,
// destroyed) leaves at once and the others keep their order, so the still
// part of the picture is gathered alike from frame to frame; another
// scene's renderers are not this scene's to draw.
TEST_F(RenderListTest, LeavingRenderersKeepTheOthersInOrderAndScenesApart) {
    GameObject* root = Instantiate(R"({"name": "Root", "children": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cone"}}]},
        {"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}]},
        {"name": "D", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Plane"}},
                                     {"type": "TextMesh", "fields": {"text": "+1"}}]}
    ]})");
    ASSERT_NE(root, nullptr);
    Scene other;
    auto tmpl = ObjectTemplate::Parse(R"({"name": "Elsewhere", "components": [{"type": "MeshRenderer"},
        {"type": "TextMesh", "fields": {"text": "far"}}]})", "other.json");
    ASSERT_NE(tmpl, nullptr);
    ASSERT_NE(tmpl->Instantiate(nullptr, &other), nullptr);

    auto kinds = [](const RenderList& list) {
        std::vector<MeshKind> out;
        for (const RenderItem& item : list.Items()) out.push_back(item.mesh);
        return out;
    };
    RenderList list;
    list.Build(mScene);
    EXPECT_EQ(kinds(list), (std::vector<MeshKind>{MeshKind::Sphere, MeshKind::Cone, MeshKind::Box, MeshKind::Plane}));
    ASSERT_EQ(list.Texts().size(), 1u);

    root->FindChild("B")->SetActive(false);
    root->FindChild("C")->GetComponent<MeshRenderer>()->enabled(false);
    mScene.Destroy(root->FindChild("D"));
    // Gone for the player before it is freed at the frame end.
    list.Build(mScene);
    EXPECT_EQ(kinds(list), (std::vector<MeshKind>{MeshKind::Sphere}));
    EXPECT_TRUE(list.Texts().empty());
    mScene.ProcessDestroyed();
    list.Build(mScene);
    EXPECT_EQ(kinds(list), (std::vector<MeshKind>{MeshKind::Sphere}));

    // Shown again, they come after the ones that stayed.
    root->FindChild("B")->SetActive(true);
    root->FindChild("C")->GetComponent<MeshRenderer>()->enabled(true);
    list.Build(mScene);
    EXPECT_EQ(kinds(list), (std::vector<MeshKind>{MeshKind::Sphere, MeshKind::Cone, MeshKind::Box}));

    // A scene freed without the frame's destroy step leaves nothing behind.
    other.Clear();
    list.Build(other);
    EXPECT_TRUE(list.Items().empty());
    EXPECT_TRUE(list.Texts().empty());
}

// What reaches the main camera's view, counting a shape's size, is drawn;
// the rest of a tall factory is not, and its renderers are told so.
TEST_F(RenderListTest, OnlyShapesReachingTheMainCameraAreInView) {
    const struct {
        const char* what;
        glm::vec3 at;
        float size;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 10}, 1, true},
        {"behind the camera", {0, 0, -10}, 1, false},
        {"beyond the far plane", {0, 0, 200}, 1, false},
        {"far to the right", {40, 0, 10}, 1, false},
        {"far above", {0, 40, 10}, 1, false},
        // Its centre is off screen, its body is not.
        {"large, hanging in from the right", {14, 0, 10}, 20, true},
        {"straddling the near plane", {0, 0, 0.2f}, 2, true},
    };
    for (const bool orthographic : {false, true}) {
        GameObject* eye = mScene.CreateObject("Eye");
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = 8.0f;
        camera->farClipPlane = 100.0f;
        std::vector<const MeshRenderer*> renderers;
        for (const auto& c : cases) {
            GameObject* shape = mScene.CreateObject(c.what);
            shape->transform()->position(c.at);
            shape->transform()->localScale(glm::vec3(c.size));
            renderers.push_back(shape->AddComponent<MeshRenderer>());
        }
        RenderList list;
        list.Build(mScene);
        ASSERT_EQ(list.Items().size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(list.Items()[i].inView, cases[i].seen) << cases[i].what << (orthographic ? " (orthographic)" : "");
            EXPECT_EQ(renderers[i]->isVisible, cases[i].seen) << cases[i].what;
        }
        mScene.Clear();
    }
}

TEST_F(RenderListTest, AnUnknownMeshNameRefusesTheTemplate) {
    std::vector<std::string> errors;
    EXPECT_EQ(Instantiate(R"({"name": "X", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Teapot"}}]})",
                          &errors),
              nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("/components/0/fields/mesh"), std::string::npos) << errors.front();
}

// Templates and the renderer must agree on every mesh name.
TEST(MeshKindTest, NamesRoundTrip) {
    for (size_t i = 0; i < kMeshKindCount; ++i) {
        const auto kind = static_cast<MeshKind>(i);
        EXPECT_EQ(MeshKindFromName(MeshKindName(kind)), kind);
        EXPECT_EQ(EnumNames<MeshKind>::Table()[i].first, MeshKindName(kind));
        EXPECT_EQ(EnumNames<MeshKind>::Table()[i].second, kind);
    }
}

} // namespace
} // namespace Engine
