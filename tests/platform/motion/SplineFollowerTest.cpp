#include "platform/Time.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class SplineFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Scene::SetCurrent(&scene);
    }
    void TearDown() override {
        scene.Clear();
        Scene::SetCurrent(nullptr);
        Time::Reset();
    }
    // A winding conveyor on a floor that is moved and turned.
    SplinePath* CurvedPath() {
        GameObject* floor = scene.CreateObject("Floor");
        floor->transform()->position({20, 3, -7});
        floor->transform()->localEulerAngles({0, 35, 0});
        auto* path = scene.CreateObject("Path", floor)->AddComponent<SplinePath>();
        std::vector<glm::vec3> pts;
        for (int i = 0; i < 8; ++i) pts.emplace_back(std::cos(i * 0.9f) * 4.0f, 0.3f * i, 2.5f * i);
        path->SetPoints(pts);
        return path;
    }
    // Where and which way the follower must be, from the path's own world
    // sample: the same in every space the follower may live in.
    void ExpectOnPath(const SplineFollower& f, const std::string& where) {
        const SplineSample s = f.Path()->WorldSampleAt(f.Frac());
        const Transform* t = f.transform();
        const glm::vec3 p = t->position();
        EXPECT_NEAR(glm::length(p - s.position), 0.0f, 2e-3f) << where;
        const glm::vec3 forward = t->rotation() * glm::vec3(0, 0, 1);
        // The heading blends table entries 1/16 of a span apart: well under
        // a degree from the exact tangent.
        EXPECT_GT(glm::dot(forward, s.tangent), std::cos(glm::radians(0.5f))) << where;
        // No roll: right stays square to the path's up.
        const glm::vec3 right = t->rotation() * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::dot(right, f.Path()->WorldUp()), 0.0f, 1e-3f) << where;
    }
    Scene scene;
};

// Gives its follower a path from its own Update, as a coin does when it
// leaves the pipe for the drop path.
class PathSetter : public Component {
public:
    SplineFollower* follower = nullptr;
    SplinePath* path = nullptr;
    void Update() override {
        if (path) follower->Path(path);
        path = nullptr;
    }
};

} // namespace

TEST_F(SplineFollowerTest, PlacesAndTurnsAlongTheCurveUnderAnyParent) {
    struct Case {
        const char* name;
        bool hasParent;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {"root", false, {}, {}, {1, 1, 1}},
        {"turned parent", true, {-5, 1, 9}, {10, 200, -15}, {1, 1, 1}},
        {"uniformly scaled parent", true, {3, 0, 0}, {0, 70, 0}, {2, 2, 2}},
        {"unevenly scaled parent", true, {0, 0, 4}, {0, 30, 0}, {1, 3, 0.5f}},
    };
    SplinePath* path = CurvedPath();
    for (const Case& c : cases) {
        GameObject* parent = nullptr;
        if (c.hasParent) {
            parent = scene.CreateObject(std::string("Products ") + c.name);
            parent->transform()->position(c.position);
            parent->transform()->localEulerAngles(c.euler);
            parent->transform()->localScale(c.scale);
        }
        auto* follower = scene.CreateObject("Product", parent)->AddComponent<SplineFollower>();
        follower->Path(path);
        follower->Speed(3.0f);
        for (float frac : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
            follower->Frac(frac);
            ExpectOnPath(*follower, std::string(c.name) + " at " + std::to_string(frac));
        }
        follower->Frac(0.2f);
        scene.Tick(0.5f);
        EXPECT_NEAR(follower->Frac(), 0.2f + 1.5f / path->WorldLength(), 1e-4f) << c.name;
        ExpectOnPath(*follower, std::string(c.name) + " after a frame");
    }
}

TEST_F(SplineFollowerTest, FollowsWhenTheParentThePathOrItsPointsChange) {
    SplinePath* path = CurvedPath();
    GameObject* products = scene.CreateObject("Products");
    auto* follower = scene.CreateObject("Product", products)->AddComponent<SplineFollower>();
    follower->Path(path);
    follower->Frac(0.4f);
    ExpectOnPath(*follower, "start");

    products->transform()->position({0, 10, 0}); // the follower's space moves
    follower->Apply();
    ExpectOnPath(*follower, "parent moved");

    path->transform()->parent()->transform()->localEulerAngles({0, -60, 0}); // the path's floor turns
    scene.Tick(0.0f);
    ExpectOnPath(*follower, "floor turned");

    // Standing still, it puts back an object someone else moved.
    follower->transform()->SetLocalPositionAndRotation({9, 9, 9}, glm::quat(0, 1, 0, 0));
    scene.Tick(0.0f);
    ExpectOnPath(*follower, "moved by another");

    path->SetPoints({{0, 0, 0}, {10, 0, 0}});
    follower->Apply();
    ExpectOnPath(*follower, "new points");
    EXPECT_NEAR(glm::length(follower->transform()->position() - path->transform()->TransformPoint({4, 0, 0})), 0.0f,
                1e-3f);
}

TEST_F(SplineFollowerTest, StraightUpThePathsUpKeepsAFiniteTurn) {
    auto* path = scene.CreateObject("Lift")->AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0}, {0, 5, 0}, {0, 10, 0}});
    auto* follower = scene.CreateObject("Coin")->AddComponent<SplineFollower>();
    follower->Path(path);
    follower->Frac(0.5f);
    const glm::quat q = follower->transform()->rotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    const glm::vec3 forward = q * glm::vec3(0, 0, 1);
    EXPECT_GT(forward.y, 0.999f);
    EXPECT_NEAR(follower->transform()->position().y, 5.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, WithoutAPathItRestsAndAPathSetDuringTheFrameMovesItThatFrame) {
    SplinePath* path = CurvedPath();
    GameObject* coin = scene.CreateObject("Coin");
    auto* setter = coin->AddComponent<PathSetter>();
    auto* f = coin->AddComponent<SplineFollower>();
    setter->follower = f;
    f->Speed(4.0f);
    scene.Tick(1.0f / 60.0f);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(coin->transform()->position(), glm::vec3(0.0f));

    setter->path = path;
    scene.Tick(0.1f);
    // Placed at the start by the setter, then moved on by this frame's step.
    EXPECT_NEAR(f->Frac(), 0.4f / path->WorldLength(), 1e-6f);
    ExpectOnPath(*f, "moved in the frame its path came");

    // Dropped and given a path again from outside a frame, it goes on.
    f->Path(nullptr);
    scene.Tick(0.1f);
    f->Path(path);
    f->Frac(0.5f);
    scene.Tick(0.1f);
    EXPECT_NEAR(f->Frac(), 0.5f + 0.4f / path->WorldLength(), 1e-6f);
    ExpectOnPath(*f, "after resting");
}
