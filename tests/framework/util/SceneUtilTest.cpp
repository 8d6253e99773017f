/*
 * Tests the scene tree helpers on small hierarchies built by hand, where the shape of the tree
 * decides each expected result: searching by name, setting layers, finding child indices, adding
 * missing components and clearing children.
 */
#include "framework/util/SceneUtil.h"

#include "../../platform/scene/SceneTestSupport.h"

using Engine::GameObject;
using Tallow::SceneUtil;

class SceneUtilTest : public SceneTest::SceneFixture {};

TEST_F(SceneUtilTest, FindRecursePrefersDirectChildThenDepthFirst) {
    GameObject* root = Make("root");
    // The inner Make() runs first, so this x sits two levels down, under a.
    GameObject* deep = Make("x", Make("a", root));
    EXPECT_EQ(SceneUtil::FindRecurse(root->transform(), "x"), deep->transform());
    GameObject* direct = Make("x", root); // a later direct child wins over the deeper one
    EXPECT_EQ(SceneUtil::FindRecurse(root->transform(), "x"), direct->transform());
    EXPECT_EQ(SceneUtil::FindRecurse(root->transform(), "none"), nullptr);
    EXPECT_EQ(SceneUtil::FindRecurse(nullptr, "x"), nullptr);
}

TEST_F(SceneUtilTest, LayersIndicesMissingComponentsAndClearing) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* b = Make("b", root);
    GameObject* leaf = Make("leaf", a);
    SceneUtil::SetLayerRecursively(root, 5);
    EXPECT_EQ(leaf->layer(), 5);
    EXPECT_EQ(root->layer(), 5);

    EXPECT_EQ(SceneUtil::ChildIndex(root->transform(), b->transform()), 1);
    // The leaf is a grandchild, and an index exists for direct children alone.
    EXPECT_EQ(SceneUtil::ChildIndex(root->transform(), leaf->transform()), -1);

    auto* first = SceneUtil::AddMissingComponent<SceneTest::Recorder>(a);
    // Called through a component this time; it must find the recorder added above instead of
    // adding a second.
    EXPECT_EQ(SceneUtil::AddMissingComponent<SceneTest::Recorder>(a->transform()), first);
    EXPECT_EQ(a->GetComponents<SceneTest::Recorder>().size(), 1u);
    EXPECT_EQ(SceneUtil::AddMissingComponent<SceneTest::Recorder>(static_cast<Engine::Component*>(nullptr)), nullptr);

    SceneUtil::ClearChildren(root->transform());
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    // Both children already report themselves destroyed before this tick; that they have left the
    // parent is checked after it.
    Frame();
    EXPECT_EQ(root->childCount(), 0);
}
