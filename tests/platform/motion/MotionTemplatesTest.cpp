/*
 * Builds objects from JSON templates and checks that motion, physics, camera and particle
 * components come out configured, work in a ticking scene and survive cloning. The usual path is
 * Parse, then Instantiate, then Scene::Tick, with ObjectCloner::Clone as a second source of
 * objects. Component types must be registered before a template that names them is parsed, which
 * the fixture does. Faulty fields must already refuse the template at Parse, so no half-configured
 * object is made.
 */
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationClipCache.h"
#include "platform/motion/AnimationEvents.h"
#include "platform/motion/Animator.h"
#include "platform/motion/MotionComponents.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/templates/ObjectCloner.h"
#include "platform/templates/ObjectTemplate.h"
#include "support/GlmExpect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// Recorders are created by the component registry from a template, which leaves no place to pass
// them a target. They write through this pointer to the running test's list.
std::vector<std::string>* gTouches = nullptr;

// Notes the tags of the volumes its object starts touching.
class TouchRecorder : public Component {
public:
    // Writes through gTouches without a null check, so the pointer must be set for as long as a
    // scene with recorders can tick. Each side of a pair reports for itself: its own object's
    // name, then the other's tag.
    void OnTriggerEnter(Collider* other) override {
        gTouches->push_back(name() + " touches " + (other ? other->gameObject()->tag() : std::string("(gone)")));
    }
};

// Counts the calls of its animation event. The count is also a registered field, so a clone starts
// with the source's value and not with 0.
class StairSteps : public Component {
public:
    void StairUp() { ++ups; }
    int ups = 0;
};

class MotionTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMotionComponents();
        RegisterMotionComponents(); // a second call changes nothing
        // The test's own components need registering too, or a template could not name them.
        // StairSteps also lists its field, which is what lets cloning carry it over.
        ComponentRegistry::Register<TouchRecorder>("TouchRecorder");
        ComponentRegistry::Register<StairSteps>("StairSteps").Field("ups", &StairSteps::ups);
        Time::Reset();
        Scene::SetCurrent(&scene);
        gTouches = &touches;
    }
    void TearDown() override {
        // Cleared before gTouches is reset, so the recorders are gone before their target is.
        scene.Clear();
        Scene::SetCurrent(nullptr);
        gTouches = nullptr;
        AnimationEvents::Clear();
        Time::Reset();
    }
    // Returns null when the template is refused. The fixed source name is the prefix the error
    // tests look for.
    std::shared_ptr<const ObjectTemplate> Parse(const std::string& json, std::vector<std::string>* errors = nullptr) {
        return ObjectTemplate::Parse(json, "Test/Motion.json", errors);
    }
    Scene scene;
    std::vector<std::string> touches;
};

// A floor turned a quarter about Y with one straight conveyor, and a product
// half way along it.
constexpr const char* kConveyor = R"({
  "name": "Floor",
  "transform": {"position": [100, 0, 0], "rotation": [0, 90, 0]},
  "children": [
    {"name": "Paths", "children": [
      {"name": "P0", "components": [{"type": "SplinePath", "fields": {
        "points": [[0, 0, 0], [0, 0, 5], [0, 0, 10]], "closed": false}}]}
    ]},
    {"name": "Products", "children": [
      {"name": "Product", "components": [{"type": "SplineFollower", "fields": {
        "path": "Paths/P0", "speed": 2, "frac": 0.5, "orient": true}}]}
    ]}
  ]
})";

} // namespace

TEST_F(MotionTemplatesTest, EveryComponentIsRegisteredUnderItsClassName) {
    for (const char* name :
         {"SplinePath", "SplineFollower", "Animator", "Collider", "Rigidbody", "Camera", "ParticleEffect"}) {
        const ComponentType* type = ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // A type registered without fields could be created but not configured from a template.
        EXPECT_FALSE(type->fields.empty()) << name;
    }
    // Lookup by class and lookup by name must lead to the same entry, not to two registrations.
    EXPECT_EQ(ComponentRegistry::Find<SplineFollower>(), ComponentRegistry::Find("SplineFollower"));
}

TEST_F(MotionTemplatesTest, TemplatedFollowerStartsInPlaceAndRunsAlongItsTemplatedPath) {
    auto tpl = Parse(kConveyor);
    ASSERT_NE(tpl, nullptr);
    GameObject* floor = tpl->Instantiate();
    auto* path = floor->Find("Paths/P0")->GetComponent<SplinePath>();
    auto* follower = floor->Find("Products/Product")->GetComponent<SplineFollower>();
    ASSERT_NE(path, nullptr);
    ASSERT_NE(follower, nullptr);
    // The template gives the path as "Paths/P0". It is looked up from the template's root, as the
    // product itself has no such child.
    EXPECT_EQ(follower->Path(), path);
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
    EXPECT_EQ(path->AuthoredPoints().size(), 3u);
    EXPECT_FALSE(path->IsClosed());
    // Three points on a straight line, 5 units apart. The floor's turn and offset leave the length
    // unchanged.
    EXPECT_NEAR(path->WorldLength(), 10.0f, 1e-3f);

    // In place before the first frame: the floor's local +Z is world +X.
    Transform* t = follower->transform();
    ExpectNear(t->position(), {105, 0, 0}, 1e-3f);
    ExpectNear(t->forward(), {1, 0, 0}, 1e-3f);

    scene.Tick(1.0f);
    // Speed is in world units per second: 2 of 10 units add 0.2 to the templated 0.5.
    EXPECT_NEAR(follower->Frac(), 0.7f, 1e-4f);
    ExpectNear(t->position(), {107, 0, 0}, 1e-3f);
    // Three more seconds would lead to 1.3; the follower holds at 1 because the path is open.
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f);
    EXPECT_TRUE(follower->IsAtEnd());
    ExpectNear(t->position(), {110, 0, 0}, 1e-3f);
}

TEST_F(MotionTemplatesTest, ClonesCopyFollowersAndPathsWithTheReferenceMovedToTheCopy) {
    auto tpl = Parse(kConveyor);
    ASSERT_NE(tpl, nullptr);
    GameObject* floor = tpl->Instantiate();
    auto* sourceFollower = floor->Find("Products/Product")->GetComponent<SplineFollower>();
    // Changed after instantiating, so the checks below tell a copy of the live state from a fresh
    // build of the template.
    sourceFollower->Frac(0.25f);
    sourceFollower->orient = false;

    GameObject* copy = ObjectCloner::Clone(*floor, nullptr);
    copy->transform()->position({0, 0, 50}); // the copy's path moves with it
    auto* path = copy->Find("Paths/P0")->GetComponent<SplinePath>();
    auto* follower = copy->Find("Products/Product")->GetComponent<SplineFollower>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(follower->Path(), path);
    // Keeping the source's path would leave the copied product running on the old floor.
    EXPECT_NE(follower->Path(), sourceFollower->Path());
    // The points are equal by value, though the two paths are separate components.
    EXPECT_EQ(path->AuthoredPoints(), sourceFollower->Path()->AuthoredPoints());
    EXPECT_FLOAT_EQ(follower->Frac(), 0.25f);
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
    EXPECT_FALSE(follower->orient);

    scene.Tick(0.5f); // both advance by 1 unit of 10
    EXPECT_NEAR(follower->Frac(), 0.35f, 1e-4f);
    // The copy keeps the floor's quarter turn, so its conveyor runs along world +X from x = 0 at z
    // = 50; 0.35 of 10 units is 3.5.
    ExpectNear(follower->transform()->position(), {3.5f, 0, 50}, 1e-3f);
    ExpectNear(sourceFollower->transform()->position(), {103.5f, 0, 0}, 1e-3f);

    // A clone of the product alone keeps following the source's path.
    GameObject* loose = ObjectCloner::Clone(*sourceFollower->gameObject(), nullptr);
    // The path lies outside the cloned part, so there is no copy to move the reference to.
    EXPECT_EQ(loose->GetComponent<SplineFollower>()->Path(), sourceFollower->Path());
}

TEST_F(MotionTemplatesTest, TemplatedTriggerPairReportsEnterWithTheTags) {
    auto tpl = Parse(R"({
      "name": "Floor",
      "children": [
        {"name": "Check", "tag": "Equip", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "Collider", "fields": {"shape": "Box", "center": [0, 0.5, 0],
                                                          "size": [1, 1, 1], "isTrigger": true}},
                        {"type": "TouchRecorder"}]},
        {"name": "Product", "tag": "Hero", "transform": {"position": [-4, 0, 0]},
         "components": [{"type": "Rigidbody", "fields": {"isKinematic": true, "velocity": [0, 0, 0]}},
                        {"type": "Collider", "fields": {"shape": "Sphere", "radius": 0.25}},
                        {"type": "TouchRecorder"}]}
      ]
    })");
    ASSERT_NE(tpl, nullptr);
    GameObject* floor = tpl->Instantiate();
    auto* box = floor->Find("Check")->GetComponent<Collider>();
    EXPECT_EQ(box->shape, Collider::Shape::Box);
    ExpectNear(box->center, {0, 0.5f, 0}, 0.0f);
    auto* body = floor->Find("Product")->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);

    // One fixed step lets physics look at the pair while the product is still about 4 units away.
    scene.Tick(Time::fixedDeltaTime());
    EXPECT_TRUE(touches.empty());
    // The box spans x from -0.5 to 0.5 and y from 0 to 1. The sphere's centre ends 0.1 from its
    // side, less than the radius of 0.25, so they overlap.
    body->MovePosition({-0.6f, 0.2f, 0});
    scene.Tick(Time::fixedDeltaTime());
    // Only the box is a trigger, yet both objects hear of the touch.
    EXPECT_EQ(touches, (std::vector<std::string>{"Check touches Hero", "Product touches Equip"}));

    // A clone of the floor has its own live volumes.
    touches.clear();
    GameObject* copy = ObjectCloner::Clone(*floor, nullptr);
    // Moves the copy clear of the source, so its volumes can only meet each other. They overlap
    // from the start, because the clone took over the product's moved position.
    copy->transform()->position({50, 0, 0});
    EXPECT_EQ(copy->Find("Check")->GetComponent<Collider>()->shape, Collider::Shape::Box);
    scene.Tick(Time::fixedDeltaTime());
    // Exactly one pair of reports: the copy's. The source pair is still touching and does not
    // enter again.
    EXPECT_EQ(touches, (std::vector<std::string>{"Check touches Hero", "Product touches Equip"}));
}

TEST_F(MotionTemplatesTest, BadMotionFieldsRefuseTheTemplateWithTheirPlace) {
    struct Case {
        const char* fields;
        const char* type;
        const char* error;
    };
    // Errors ending in a colon pin only the place of the fault; the others pin the reason as well.
    const Case cases[] = {
        {R"({"isKinematic": false})", "Rigidbody", "/components/0/fields/isKinematic: only kinematic bodies are supported"},
        {R"({"shape": "Capsule"})", "Collider", "/components/0/fields/shape: expected one of Sphere, Box"},
        {R"({"points": [[0, 0]]})", "SplinePath", "/components/0/fields/points/0: expected 3 numbers"},
        {R"({"path": "Nowhere"})", "SplineFollower", "/components/0/fields/path:"},
        {R"({"clearFlags": "Skybox"})", "Camera", "/components/0/fields/clearFlags: expected one of SolidColor, DepthOnly, Nothing"},
        {R"({"clip": "../outside"})", "Animator", "/components/0/fields/clip:"},
        {R"({"clip": "Kiln/Anim/NoSuchClip"})", "Animator", "/components/0/fields/clip: animation clip \"Kiln/Anim/NoSuchClip\" cannot be loaded"},
        {R"({"startColor": "#12"})", "ParticleEffect", "/components/0/fields/startColor: expected \"#RRGGBB\" or \"#RRGGBBAA\""},
    };
    for (const Case& c : cases) {
        // The faulty component is the only one, which is why the expected places start with
        // /components/0.
        const std::string json = std::string(R"({"name": "X", "components": [{"type": ")") + c.type +
                                 R"(", "fields": )" + c.fields + "}]}";
        std::vector<std::string> errors;
        LogCapture log;
        EXPECT_EQ(Parse(json, &errors), nullptr) << json;
        // The message must begin its place right after the source name. Contains allows further
        // errors beside it.
        EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr(std::string("Test/Motion.json: ") + c.error)))
            << json;
    }
}

TEST_F(MotionTemplatesTest, TemplatedAnimatorPlaysItsClipAndFiresEvents) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kiln_anim_" + std::to_string(::getpid()));
    fs::create_directories(root / "Anim");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the template below needs the clip.
    std::ofstream(root / "Anim" / "Stair.json") << R"({
      "name": "Stair", "duration": 1.0, "loop": true,
      "tracks": [{"path": "Step", "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}],
      "events": [{"time": 0.25, "function": "StairUp"}]
    })";
    auto& store = ResourceStore::Instance();
    const auto savedRoots = store.Roots();
    // The roots must point at the new folder before Parse, because a clip that cannot be loaded
    // refuses the template there. The cache is emptied as well, so a clip kept from another test
    // cannot answer for this one.
    store.SetRoots({root});
    AnimationClipCache::Clear();
    AnimationEvents::Register<StairSteps>("StairUp", &StairSteps::StairUp);

    // The clip path differs from the file in case, lacks the extension and starts with "Kiln/",
    // which is no folder under the root. The store has to bridge all three.
    auto tpl = Parse(R"({
      "name": "Stair",
      "components": [{"type": "StairSteps"},
                     {"type": "Animator", "fields": {"clip": "Kiln/anim/stair", "speed": 2, "playOnEnable": true}}],
      "children": [{"name": "Step"}]
    })");
    ASSERT_NE(tpl, nullptr);
    GameObject* stair = tpl->Instantiate();
    auto* animator = stair->GetComponent<Animator>();
    auto* steps = stair->GetComponent<StairSteps>();
    ASSERT_NE(animator->Clip(), nullptr);
    EXPECT_EQ(animator->Clip()->Name(), "Stair");
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    EXPECT_TRUE(animator->IsPlaying()); // started on enable

    scene.Tick(0.1f); // 0.2 s of clip
    EXPECT_EQ(steps->ups, 0);
    // 0.2 of the way from y = 0 to y = 2. StairUp at 0.25 is still ahead.
    EXPECT_NEAR(stair->Find("Step")->transform()->localPosition().y, 0.4f, 1e-4f);
    scene.Tick(0.1f); // 0.4 s: passed 0.25
    EXPECT_EQ(steps->ups, 1);

    // The clone shares the clip, keeps the speed, and plays from the start
    // on its own step.
    GameObject* copy = ObjectCloner::Clone(*stair, nullptr);
    auto* copyAnimator = copy->GetComponent<Animator>();
    EXPECT_EQ(copyAnimator->SharedClip(), animator->SharedClip());
    EXPECT_FLOAT_EQ(copyAnimator->Speed(), 2.0f);
    // This 1 is the copied field; the clone's animator has not fired anything yet.
    EXPECT_EQ(copy->GetComponent<StairSteps>()->ups, 1);
    // The clone goes from 0 to 0.2 while the source goes from 0.4 to 0.6, so a shared play time
    // would show in the step's height.
    scene.Tick(0.1f);
    EXPECT_NEAR(copy->Find("Step")->transform()->localPosition().y, 0.4f, 1e-4f);
    // Takes the clone to 0.4, past its own StairUp, which adds one to the copied 1.
    scene.Tick(0.1f);
    EXPECT_EQ(copy->GetComponent<StairSteps>()->ups, 2);
    EXPECT_EQ(steps->ups, 1); // the source is at 0.8 s of its first pass

    // The clip was read once, whatever the case of its path.
    EXPECT_EQ(AnimationClipCache::Get("Kiln/Anim/Stair"), animator->SharedClip());

    // Roots and cache are shared by the process. Later tests must neither search the folder
    // deleted below nor be handed a clip read from it.
    store.SetRoots(savedRoots);
    AnimationClipCache::Clear();
    fs::remove_all(root);
}

TEST_F(MotionTemplatesTest, CameraAndParticleFieldsComeFromTheTemplateAndSurviveCloning) {
    auto tpl = Parse(R"({
      "name": "Rig",
      "components": [
        {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 12.5, "fieldOfView": 40,
                                       "nearClipPlane": 0.5, "farClipPlane": 300, "depth": 2,
                                       "clearFlags": "DepthOnly", "backgroundColor": "#FF8000",
                                       "backgroundImage": "Kiln/Texture/bg"}},
        {"type": "ParticleEffect", "fields": {"burstCount": 7, "maxParticles": 30, "lifetimeMinSecs": 0.2,
                                               "lifetimeMaxSecs": 0.4, "gravity": [0, -9.8, 0],
                                               "startColor": [1, 0, 0, 1], "fadeOut": false,
                                               "playOnEnable": true}}
      ]
    })");
    ASSERT_NE(tpl, nullptr);
    GameObject* rig = tpl->Instantiate();
    // The same checks run on the instance and on its clone, so a field that loads but is not
    // copied fails in the second round.
    for (GameObject* o : {rig, ObjectCloner::Clone(*rig, nullptr)}) {
        auto* cam = o->GetComponent<Camera>();
        EXPECT_TRUE(cam->orthographic);
        EXPECT_FLOAT_EQ(cam->orthographicSize, 12.5f);
        EXPECT_FLOAT_EQ(cam->fieldOfView, 40.0f);
        EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.5f);
        EXPECT_FLOAT_EQ(cam->farClipPlane, 300.0f);
        EXPECT_FLOAT_EQ(cam->depth, 2.0f);
        EXPECT_EQ(cam->clearFlags, CameraClear::DepthOnly);
        // The green part of #FF8000 is hexadecimal 80, which is 128 of 255.
        EXPECT_NEAR(cam->backgroundColor.g, 128.0f / 255.0f, 1e-6f);
        EXPECT_EQ(cam->backgroundImage, "Kiln/Texture/bg");

        // No tick has run since the effect was enabled, so none of its particles can have reached
        // the end of its life. The burst of 7 also stays under the limit of 30.
        auto* fx = o->GetComponent<ParticleEffect>();
        EXPECT_EQ(fx->burst.settings.burstCount, 7);
        EXPECT_EQ(fx->burst.settings.maxParticles, 30);
        EXPECT_FLOAT_EQ(fx->burst.settings.gravity.y, -9.8f);
        EXPECT_FALSE(fx->burst.settings.fadeOut);
        // Played on enable with the templated count.
        EXPECT_EQ(fx->burst.Particles().size(), 7u);
    }
}
