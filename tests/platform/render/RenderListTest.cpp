#include "platform/particles/ParticleEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderList.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectTemplate.h"

#include <gtest/gtest.h>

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

// What the player sees is what is active, enabled and visible, in hierarchy
// order, with the parent's placement applied.
TEST_F(RenderListTest, GathersVisibleMeshesInHierarchyOrderWithWorldMatrices) {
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
