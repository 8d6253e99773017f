#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string>* gJournal = nullptr;

class Listener : public Component {
public:
    bool destroyOtherOnEnter = false;
    void OnTriggerEnter(Collider* other) override { Note("enter", other); if (destroyOtherOnEnter && other) Destroy(other->gameObject()); }
    void OnTriggerStay(Collider* other) override { Note("stay", other); }
    void OnTriggerExit(Collider* other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider* other) {
        gJournal->push_back(name() + " " + what + " " + (other ? other->name() : std::string("(gone)")));
    }
};

// Hears enters only: the stays of its object go to the others.
class EnterOnly : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider* /*other*/) override { ++enters; }
};

// Meddles with its own object from its handlers: adds a component at its
// first enter, and switches another one off at every stay.
class Meddler : public Component {
public:
    Component* quiet = nullptr;
    EnterOnly* added = nullptr;
    void OnTriggerEnter(Collider* /*other*/) override {
        if (!added) added = gameObject()->AddComponent<EnterOnly>();
    }
    void OnTriggerStay(Collider* /*other*/) override {
        if (quiet) quiet->enabled(false);
    }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Scene::SetCurrent(&scene);
        gJournal = &journal;
    }
    void TearDown() override {
        scene.Clear();
        Scene::SetCurrent(nullptr);
        gJournal = nullptr;
        Time::Reset();
    }
    GameObject* Volume(const std::string& name, glm::vec3 pos, float radius, bool moving, const char* tag) {
        GameObject* go = scene.CreateObject(name);
        go->tag(tag);
        go->transform()->position(pos);
        auto* c = go->AddComponent<Collider>();
        c->radius = radius;
        if (moving) go->AddComponent<Rigidbody>();
        go->AddComponent<Listener>();
        return go;
    }
    std::vector<std::string> Step() {
        scene.Tick(Time::fixedDeltaTime());
        auto out = journal;
        journal.clear();
        return out;
    }
    Scene scene;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(PhysicsWorldTest, AMovedBodyEntersStaysAndLeavesACheckPoint) {
    Volume("Check", {0, 0, 0}, 0.5f, false, "Equip");
    GameObject* product = Volume("Product", {-3, 0, 0}, 0.25f, true, "Untagged");
    auto* body = product->GetComponent<Rigidbody>();
    EXPECT_EQ(Step(), Lines{});
    body->MovePosition({-0.5f, 0, 0});
    EXPECT_EQ(product->transform()->position().x, -3.0f); // waits for the step
    EXPECT_EQ(Step(), (Lines{"Check enter Product", "Product enter Check"}));
    EXPECT_EQ(product->transform()->position().x, -0.5f);
    EXPECT_EQ(Step(), (Lines{"Check stay Product", "Product stay Check"}));
    body->velocity = glm::vec3(100, 0, 0); // 2 units per fixed step
    EXPECT_EQ(Step(), (Lines{"Check exit Product", "Product exit Check"}));
    EXPECT_EQ(Step(), Lines{});
}

// A rider's volume follows its cart, and the cart's own parent, although
// nobody reads the rider's matrix between the steps.
TEST_F(PhysicsWorldTest, AVolumeFollowsMovesAboveItUnread) {
    Volume("Check", {4, 0, 0}, 0.5f, false, "Equip");
    GameObject* track = scene.CreateObject("Track");
    GameObject* cart = scene.CreateObject("Cart", track);
    GameObject* rider = Volume("Rider", {0, 0, 0}, 0.25f, true, "Untagged");
    rider->SetParent(cart, false);
    rider->GetComponent<Collider>()->center = glm::vec3(0, 0.5f, 0);
    rider->transform()->localPosition({0, -0.5f, 0});
    EXPECT_EQ(Step(), Lines{});
    cart->transform()->localPosition({2, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    track->transform()->localPosition({2, 0, 0}); // the cart is not read either
    EXPECT_EQ(Step(), (Lines{"Check enter Rider", "Rider enter Check"}));
    rider->transform()->localPosition({0, 3, 0});
    EXPECT_EQ(Step(), (Lines{"Check exit Rider", "Rider exit Check"}));
    track->transform()->localScale({1, 0.1f, 1}); // squeezed back onto the check point
    EXPECT_EQ(Step(), (Lines{"Check enter Rider", "Rider enter Check"}));
}

TEST_F(PhysicsWorldTest, AMovingSphereReportsTheVolumeOfItsLastStep) {
    // Moved volumes are written into the trigger world alone; the collider's
    // view of its volume must still be the one its transform gives.
    GameObject* cart = scene.CreateObject("Cart");
    cart->transform()->localScale({2, 0.5f, 1});
    cart->transform()->localEulerAngles({0, 30, 0});
    GameObject* rider = Volume("Rider", {0, 0, 0}, 0.25f, true, "Untagged");
    rider->SetParent(cart, false);
    auto* collider = rider->GetComponent<Collider>();
    collider->center = glm::vec3(0, 0.5f, 0.25f);
    auto expectPlaced = [&](const char* when) {
        const Transform* t = rider->transform();
        const glm::vec3 scale = glm::abs(t->lossyScale());
        EXPECT_EQ(collider->WorldShape().Center(), t->TransformPoint(collider->center)) << when;
        EXPECT_EQ(collider->WorldShape().Radius(), 0.25f * std::max(scale.x, std::max(scale.y, scale.z))) << when;
    };
    Step();
    expectPlaced("first step");
    rider->transform()->localPosition({1, -2, 3});
    Step();
    expectPlaced("after a move");
    cart->transform()->localPosition({-4, 0, 1});
    Step();
    expectPlaced("after its parent moved");
    const glm::vec3 last = collider->WorldShape().Center();
    collider->enabled(false);
    rider->transform()->localPosition({9, 9, 9});
    Step();
    EXPECT_EQ(collider->WorldShape().Center(), last) << "switched off: where its last step left it";
    collider->enabled(true);
    Step();
    expectPlaced("enabled again");
    EXPECT_NE(collider->WorldShape().Center(), last);
}

TEST_F(PhysicsWorldTest, HandlersMayDestroyTheOtherSideAndSurvivorsHearTheExit) {
    GameObject* older = Volume("OldCoin", {0, 0, 0}, 0.5f, true, "Coin");
    older->GetComponent<Listener>()->destroyOtherOnEnter = true;
    Volume("NewCoin", {0.5f, 0, 0}, 0.5f, true, "Coin");
    // OldCoin hears first (lower volume) and removes NewCoin, which is then
    // not called for this contact; the next step tells OldCoin it is gone.
    EXPECT_EQ(Step(), (Lines{"OldCoin enter NewCoin"}));
    EXPECT_EQ(Step(), (Lines{"OldCoin exit (gone)"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsWorldTest, StaticAndSolidPairsAreNeverReported) {
    Volume("CheckA", {0, 0, 0}, 1.0f, false, "Equip");
    Volume("CheckB", {0.5f, 0, 0}, 1.0f, false, "Equip");
    GameObject* solid = Volume("Solid", {0, 0, 0}, 1.0f, true, "Untagged");
    GameObject* solid2 = Volume("Solid2", {0.2f, 0, 0}, 1.0f, true, "Untagged");
    // Only the two solid bodies are solid; each still meets the triggers.
    solid->GetComponent<Collider>()->enabled(false);
    solid2->GetComponent<Collider>()->enabled(false);
    solid->GetComponent<Collider>()->isTrigger = false;
    solid2->GetComponent<Collider>()->isTrigger = false;
    solid->GetComponent<Collider>()->enabled(true);
    solid2->GetComponent<Collider>()->enabled(true);
    Lines lines = Step();
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Solid enter Solid2"), std::string::npos) << line;
        EXPECT_EQ(line.find("CheckA enter CheckB"), std::string::npos) << line;
    }
    EXPECT_EQ(lines.size(), 8u); // each solid with each check point, both sides told
}

// Whether a volume moves follows the bodies on its object and above as they
// come and go, and a component without a stay handler on the same object
// keeps nobody else from hearing the stays.
TEST_F(PhysicsWorldTest, BodiesAboveAColliderComeAndGo) {
    Volume("Check", {0, 0, 0}, 0.5f, false, "Equip");
    GameObject* cart = scene.CreateObject("Cart");
    GameObject* rider = Volume("Rider", {0.2f, 0, 0}, 0.25f, false, "Untagged");
    rider->SetParent(cart);
    auto* enterOnly = rider->AddComponent<EnterOnly>();
    EXPECT_EQ(Step(), Lines{}); // two static volumes never meet

    auto* body = cart->AddComponent<Rigidbody>();
    EXPECT_EQ(Step(), (Lines{"Check enter Rider", "Rider enter Check"}));
    EXPECT_EQ(enterOnly->enters, 1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Step(), (Lines{"Check stay Rider", "Rider stay Check"}));

    body->enabled(false);
    EXPECT_EQ(Step(), (Lines{"Check exit Rider", "Rider exit Check"}));
    body->enabled(true);
    EXPECT_EQ(Step(), (Lines{"Check enter Rider", "Rider enter Check"}));
    Destroy(body);
    Step(); // freed at this frame's end
    EXPECT_EQ(Step(), (Lines{"Check exit Rider", "Rider exit Check"}));
    EXPECT_EQ(enterOnly->enters, 2);
}

// The components a handler adds hear of the contact from the next report on;
// one switched off before its turn is not called.
TEST_F(PhysicsWorldTest, HandlersMayAddAndSwitchOffComponentsOfTheirObject) {
    Volume("Check", {0, 0, 0}, 0.5f, false, "Equip");
    GameObject* product = Volume("Product", {0.2f, 0, 0}, 0.25f, true, "Untagged");
    auto* meddler = product->AddComponent<Meddler>();
    meddler->quiet = product->AddComponent<Listener>();
    auto* body = product->GetComponent<Rigidbody>();
    EXPECT_EQ(Step(), (Lines{"Check enter Product", "Product enter Check", "Product enter Check"}));
    ASSERT_NE(meddler->added, nullptr);
    EXPECT_EQ(meddler->added->enters, 0);
    EXPECT_EQ(Step(), (Lines{"Check stay Product", "Product stay Check"}));
    body->MovePosition({3, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Check exit Product", "Product exit Check"}));
    body->MovePosition({0.2f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Check enter Product", "Product enter Check"}));
    EXPECT_EQ(meddler->added->enters, 1);
}
