#include "SceneTestSupport.h"
#include "support/GlmExpect.h"

#include <glm/gtc/quaternion.hpp>

using Engine::GameObject;
using Engine::Transform;

class TransformTest : public SceneTest::SceneFixture {};

TEST_F(TransformTest, WorldValuesComposeThroughParentsAndRefreshWhenParentMoves) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->transform()->localPosition({10, 0, 0});
    parent->transform()->localEulerAngles({0, 90, 0});
    parent->transform()->localScale({2, 2, 2});
    child->transform()->localPosition({0, 0, 1});
    // Y by 90 turns +Z into +X; scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});

    parent->transform()->localPosition({0, 5, 0}); // cached child value must follow
    ExpectNear(child->transform()->position(), {2, 5, 0});

    child->transform()->position({0, 5, 4});
    ExpectNear(child->transform()->localPosition(), {-2, 0, 0});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});
}

// The inverse world matrix is kept between reads; a move of the object or of
// any ancestor must replace it.
TEST_F(TransformTest, InverseFollowsMovesOfTheObjectAndItsParents) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    Transform* t = child->transform();
    t->localPosition({1, 0, 0});
    ExpectNear(t->InverseTransformPoint({1, 0, 0}), {0, 0, 0});
    parent->transform()->localPosition({0, 3, 0});
    ExpectNear(t->InverseTransformPoint({1, 3, 0}), {0, 0, 0});
    parent->transform()->localScale({2, 2, 2});
    ExpectNear(t->InverseTransformPoint({2, 3, 0}), {0, 0, 0});
    t->localEulerAngles({0, 90, 0});
    ExpectNear(t->InverseTransformPoint({2, 3, -2}), {1, 0, 0});
    const glm::mat4 round = t->worldToLocalMatrix() * t->localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(round[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    GameObject* anchor = Make("anchor");
    anchor->transform()->localPosition({5, 0, 0});
    anchor->transform()->localEulerAngles({0, 0, 90});
    anchor->transform()->localScale({2, 1, 1});

    GameObject* kept = Make("kept");
    kept->transform()->localPosition({1, 2, 3});
    kept->transform()->localEulerAngles({0, 30, 0});
    const glm::quat worldRot = kept->transform()->rotation();
    kept->transform()->SetParent(anchor->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 2, 3});
    EXPECT_NEAR(glm::abs(glm::dot(kept->transform()->rotation(), worldRot)), 1.0f, 1e-5f);

    GameObject* moved = Make("moved");
    moved->transform()->localPosition({1, 0, 0});
    moved->transform()->SetParent(anchor->transform(), false);
    ExpectNear(moved->transform()->localPosition(), {1, 0, 0});
    // Local X is scaled by 2 and turned by Z 90 into world +Y.
    ExpectNear(moved->transform()->position(), {5, 2, 0});

    // Back to the root keeping world values: local becomes the old world.
    moved->transform()->SetParent(nullptr, true);
    ExpectNear(moved->transform()->localPosition(), {5, 2, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTripInDegrees) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 0}, {0, 180, 270}, {80, 300, 10}, {30, 0, 0}};
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const glm::quat q = Transform::EulerToQuat(e);
        const glm::vec3 back = Transform::QuatToEuler(q);
        // Same rotation, and the same angles within [0, 360).
        EXPECT_NEAR(glm::abs(glm::dot(Transform::EulerToQuat(back), q)), 1.0f, 1e-5f);
        ExpectNear(back, e, 1e-2f);
    }
    // Straight down is ambiguous; it must still give the same rotation.
    const glm::quat down = Transform::EulerToQuat({90, 40, 20});
    EXPECT_NEAR(glm::abs(glm::dot(Transform::EulerToQuat(Transform::QuatToEuler(down)), down)), 1.0f, 1e-4f);
    // Z first, then X, then Y: a point on +Z under (90, 90, 0) goes X 90 to -Y, Y leaves it.
    ExpectNear(Transform::EulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

// A write of the values already there keeps the world matrix (and every
// cache keyed on its version) as it was; any real change, on the object or
// above it, gives a new version.
TEST_F(TransformTest, RewritingTheSameValuesKeepsTheWorldVersion) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    Transform* t = child->transform();
    t->SetLocalPositionAndRotation({1, 2, 3}, Transform::EulerToQuat({0, 30, 0}));
    const uint64_t version = t->worldVersion();
    t->localPosition({1, 2, 3});
    t->localScale({1, 1, 1});
    t->SetLocalPositionAndUnitRotation(t->localPosition(), t->localRotation());
    EXPECT_EQ(t->worldVersion(), version);

    t->localPosition({1, 2, 4});
    const uint64_t moved = t->worldVersion();
    EXPECT_NE(moved, version);
    ExpectNear(t->position(), {1, 2, 4});
    parent->transform()->localScale({2, 2, 2});
    EXPECT_NE(t->worldVersion(), moved);
    ExpectNear(t->position(), {2, 4, 8});
}

// Marking walks into the children only when one of them was read since the
// last mark. Reads and moves at different depths, in an order where a
// skipped walk would leave a stale grandchild, must all see the latest
// placement.
TEST_F(TransformTest, ChildrenReadBetweenMovesFollowEveryMove) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    GameObject* grandchild = Make("grandchild", child);
    Transform* r = root->transform();
    child->transform()->localPosition({0, 1, 0});
    grandchild->transform()->localPosition({0, 0, 1});
    ExpectNear(grandchild->transform()->position(), {0, 1, 1});

    r->localPosition({5, 0, 0});
    ExpectNear(child->transform()->position(), {5, 1, 0}); // the grandchild is not read
    r->localPosition({6, 0, 0});
    ExpectNear(grandchild->transform()->position(), {6, 1, 1});

    r->localPosition({7, 0, 0});
    ExpectNear(r->position(), {7, 0, 0}); // only the root is read
    r->localPosition({8, 0, 0});
    ExpectNear(child->transform()->position(), {8, 1, 0});
    child->transform()->localPosition({0, 2, 0});
    r->localPosition({9, 0, 0});
    ExpectNear(grandchild->transform()->position(), {9, 2, 1});
}

// A volume places itself from the local values while its own matrix waits:
// the point must be the one the matrix gives, to the last bit, for local
// points with and without zero coordinates, under a turned and scaled
// parent and at the root.
TEST_F(TransformTest, WorldPointWithoutTheMatrixEqualsTheMatrixPoint) {
    GameObject* parent = Make("parent");
    parent->transform()->SetLocalPositionAndRotation({3.1f, -0.7f, 12.25f}, Transform::EulerToQuat({10, 73, 5}));
    parent->transform()->localScale({1.5f, 1.5f, 1.5f});
    GameObject* child = Make("child", parent);
    GameObject* root = Make("root");
    parent->transform()->worldVersion(); // the parent's matrix is current, the child's waits
    const glm::vec3 points[] = {{0, 0, 0}, {0, 0.5f, 0}, {0.3f, 0, -1.7f}, {0.11f, 2.9f, 0.37f}};
    for (GameObject* o : {child, root}) {
        Transform* t = o->transform();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << o->name() << " point " << i);
            t->SetLocalPositionAndRotation({0.37f * i, -1.3f, 2.0f + i}, Transform::EulerToQuat({7.0f * i, 33, 101}));
            t->localScale({0.8f, 1.25f + i, 0.6f});
            uint64_t own = 0, parentVersion = 0;
            ASSERT_TRUE(t->PlacementKey(own, parentVersion));
            // The physics step's form, which is handed the parent, first.
            uint64_t heldOwn = 0, heldParentVersion = 0;
            ASSERT_TRUE(t->PlacementKey(t->parent(), heldOwn, heldParentVersion));
            EXPECT_EQ(heldOwn, own);
            EXPECT_EQ(heldParentVersion, parentVersion);
            glm::vec3 heldPoint, heldScale;
            t->WorldPointAndScale(t->parent(), points[i], heldPoint, heldScale);
            glm::vec3 point, scale;
            t->WorldPointAndScale(points[i], point, scale);
            const glm::vec3 expected = t->TransformPoint(points[i]);
            EXPECT_EQ(point, expected);
            EXPECT_EQ(heldPoint, expected);
            EXPECT_EQ(scale, t->lossyScale());
            EXPECT_EQ(heldScale, scale);
            // With the matrix current the same values come from it.
            t->WorldPointAndScale(points[i], point, scale);
            EXPECT_EQ(point, expected);
        }
    }
}

// The key changes with every move that reaches the placement, read or not,
// and is not known while the parent's matrix waits.
TEST_F(TransformTest, PlacementKeyFollowsOwnAndParentMoves) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    Transform* t = child->transform();
    uint64_t own = 0, parentVersion = 0;
    EXPECT_FALSE(t->PlacementKey(own, parentVersion)); // the parent was never computed
    parent->transform()->worldVersion();
    ASSERT_TRUE(t->PlacementKey(own, parentVersion));
    const uint64_t own0 = own, parent0 = parentVersion;

    t->localPosition({1, 0, 0}); // not read afterwards
    ASSERT_TRUE(t->PlacementKey(own, parentVersion));
    EXPECT_NE(own, own0);
    EXPECT_EQ(parentVersion, parent0);
    const uint64_t own1 = own;
    t->localPosition({2, 0, 0});
    ASSERT_TRUE(t->PlacementKey(own, parentVersion));
    EXPECT_NE(own, own1);

    t->position(); // a read changes nothing
    uint64_t again = 0, againParent = 0;
    ASSERT_TRUE(t->PlacementKey(again, againParent));
    EXPECT_EQ(again, own);
    EXPECT_EQ(againParent, parentVersion);

    parent->transform()->localPosition({0, 4, 0});
    EXPECT_FALSE(t->PlacementKey(again, againParent));
    parent->transform()->worldVersion();
    ASSERT_TRUE(t->PlacementKey(again, againParent));
    EXPECT_NE(againParent, parentVersion);
}
