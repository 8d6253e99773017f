/*
 * Tests the object tree: activation, parenting, lookup by path, sibling order and component
 * lookup. Recorders note their callbacks in the fixture's journal as "name:Callback", and Take()
 * returns what was noted since the previous Take(), so each expectation covers just the steps
 * between two calls. Objects are made through the fixture and live in its scene, where Destroy
 * needs a frame to finish and DestroyImmediate does not.
 */
#include "SceneTestSupport.h"

#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using Engine::GameObject;
using SceneTest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameObjectTest : public SceneTest::SceneFixture {};

TEST_F(GameObjectTest, ActiveInHierarchyFollowsParentsWithOneCallbackPerChange) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    AddRecorder(child);
    EXPECT_THAT(Take(), ElementsAre("child:Awake", "child:OnEnable"));

    root->SetActive(false);
    // The child's own flag stays set; only the effective state, which also depends on the parents,
    // goes off.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(false); // no change, no call
    EXPECT_THAT(Take(), ElementsAre("child:OnDisable"));

    // Toggling the child under an inactive parent changes nothing visible.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_THAT(Take(), IsEmpty());

    // With the child's own flag off, activating the root changes nothing for it. OnEnable comes
    // only once both flags are on, and Awake does not run a second time.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_THAT(Take(), IsEmpty());
    child->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child:OnEnable"));
}

TEST_F(GameObjectTest, AwakeWaitsForFirstActivationAndEnabledTogglesOnce) {
    GameObject* root = Make("root");
    // The root goes inactive before the child exists, so the recorder is added to an object that
    // has never been active and its Awake is held back.
    root->SetActive(false);
    GameObject* child = Make("child", root);
    Recorder* r = AddRecorder(child);
    EXPECT_THAT(Take(), IsEmpty());
    r->enabled(false);
    root->SetActive(true);
    // Awake runs for a disabled component; OnEnable waits for enabling.
    EXPECT_THAT(Take(), ElementsAre("child:Awake"));
    r->enabled(true);
    // Setting the value it already has must not bring a second OnEnable.
    r->enabled(true);
    r->enabled(false);
    EXPECT_THAT(Take(), ElementsAre("child:OnEnable", "child:OnDisable"));
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(GameObjectTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = Make("off");
    off->SetActive(false);
    GameObject* item = Make("item");
    AddRecorder(item);
    Take();
    // The move alone switches the item off, and moving it back to the root level switches it on
    // again; its own active flag is never touched.
    item->SetParent(off);
    EXPECT_FALSE(item->activeInHierarchy());
    item->SetParent(nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("item:OnDisable", "item:OnEnable"));
}

TEST_F(GameObjectTest, FindByNamePathAndDepthFirst) {
    GameObject* root = Make("Root");
    GameObject* bg = Make("BG", root);
    GameObject* btn = Make("btnYes", bg);
    // Depth-first order from the root is BG, btnYes, A, A's Target, then the direct Target, so the
    // deeper one is met first.
    GameObject* deepFirst = Make("Target", Make("A", root));
    Make("Target", root); // a later direct child: depth-first finds the deeper one first
    btn->SetActive(false);

    EXPECT_EQ(root->Find("BG/btnYes"), btn); // inactive objects are found too
    EXPECT_EQ(root->transform()->Find("BG/btnYes"), btn->transform());
    // A path given to the scene begins with a root object's name, with or without a leading slash,
    // while one given to an object begins with its child's name.
    EXPECT_EQ(scene.Find("Root/BG/btnYes"), btn);
    EXPECT_EQ(scene.Find("/Root/BG"), bg);
    EXPECT_EQ(scene.Find("Root/BG/missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    // FindChild looks at direct children only, and btnYes is a grandchild.
    EXPECT_EQ(root->FindChild("btnYes"), nullptr);
    EXPECT_EQ(root->FindRecursive("Target"), deepFirst);
    EXPECT_EQ(root->FindRecursive("nothing"), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderAndRefusedCycles) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* b = Make("b", root);
    GameObject* c = Make("c", root);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    // An index past the end is clamped to the last place. The order goes from a, b, c to b, c, a,
    // then c, b, a, and here to c, a, b.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), b);

    Engine::LogCapture log;
    // a is a child of root, so this would close a cycle. The refusal must leave both parent links
    // as they were.
    root->SetParent(a);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(a->parent(), root);
    EXPECT_TRUE(log.ContainsSubstring("SetParent refused"));
}

// The cached places must follow every change of a sibling list: creation,
// reordering, moves between parents (both lists), destruction, and the
// scene's own root list.
TEST_F(GameObjectTest, CachedSiblingPlacesFollowEveryChangeOfTheList) {
    GameObject* left = Make("left");
    GameObject* right = Make("right");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Make("k" + std::to_string(i), left));
    std::vector<GameObject*> parents{left, right};
    // Captures the parents list by reference, so a later change to that list changes which objects
    // are checked.
    auto expectPlaces = [&](const char* step) {
        for (GameObject* parent : parents)
            for (int i = 0; i < parent->childCount(); ++i)
                EXPECT_EQ(parent->GetChild(i)->SiblingOrder(), static_cast<size_t>(i)) << step << " " << parent->name();
        for (int i = 0; i < scene.rootCount(); ++i)
            EXPECT_EQ(scene.GetRoot(i)->SiblingOrder(), static_cast<size_t>(i)) << step << " roots";
    };
    expectPlaces("created");
    kids[0]->SetAsLastSibling();
    expectPlaces("reordered");
    // left now holds k1, k2, k3, k4, k0. Taking k2 out moves the three behind it up by one, while
    // k2 itself becomes place 0 under right.
    kids[2]->SetParent(right);
    expectPlaces("moved across");
    Make("late", left);
    Make("late root");
    expectPlaces("added");
    right->SetAsFirstSibling();
    expectPlaces("roots reordered");
    scene.DestroyImmediate(kids[3]);
    expectPlaces("child destroyed");
    scene.DestroyImmediate(left);
    // left is destroyed, so it must leave the list before expectPlaces would use its pointer
    // again.
    parents = {right};
    expectPlaces("parent destroyed");
    EXPECT_EQ(right->SiblingOrder(), 0u);
}

TEST_F(GameObjectTest, GetComponentVariants) {
    struct Marker : Engine::Component {};
    struct Other : Engine::Component {};
    GameObject* root = Make("root");
    GameObject* hidden = Make("hidden", root);
    GameObject* shown = Make("shown", root);
    Marker* onHidden = hidden->AddComponent<Marker>();
    Marker* onShown = shown->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    // hidden comes first among the children but is inactive, so the default search passes over it;
    // with true it is the first match.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onShown);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), onHidden);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards begins at the object itself, so it yields shown's own transform and not
    // root's.
    EXPECT_EQ(onShown->gameObject()->GetComponentInParent<Engine::Transform>(), shown->transform());
    EXPECT_EQ(shown->GetComponent<Other>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), onShown);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 2u);
}

namespace {
// Each N makes a separate component type, which gives the test as many kinds as it needs.
template <int N>
struct Kind final : Engine::Component {};

// Whether the object answers with a component of each kind asked for.
template <int... I>
std::vector<bool> KindsFound(const GameObject& o, std::integer_sequence<int, I...>) {
    return {(o.GetComponent<Kind<I>>() != nullptr)...};
}
} // namespace

TEST_F(GameObjectTest, GetComponentOfAFinalKindFindsExactlyWhatTheObjectHolds) {
    // Seventy kinds share the 64 bits of an object's kinds, so some kinds
    // share a bit with a kind the object holds: those must still be refused.
    constexpr auto kinds = std::make_integer_sequence<int, 70>{};
    GameObject* o = Make("kinds");
    std::vector<bool> want(70, false);
    // The fold runs once for each index. Kinds 0, 3, 6 up to 69 are added, 24 in all, and marked
    // in want; the other 46 must answer null.
    [&]<int... I>(std::integer_sequence<int, I...>) {
        ((I % 3 == 0 ? (o->AddComponent<Kind<I>>(), want[I] = true) : false), ...);
    }(kinds);
    EXPECT_EQ(KindsFound(*o, kinds), want);
    // A destroyed one is gone even though its kind's bit stays set.
    scene.Destroy(o->GetComponent<Kind<3>>());
    // The frame completes the removal, so the next lookup runs against the object without that
    // component.
    Frame();
    want[3] = false;
    EXPECT_EQ(KindsFound(*o, kinds), want);
    o->AddComponent<Kind<3>>();
    want[3] = true;
    EXPECT_EQ(KindsFound(*o, kinds), want);
    // The transform the object was made with is found as well.
    EXPECT_EQ(o->GetComponent<Engine::Transform>(), o->transform());
}

TEST_F(GameObjectTest, RegistryCreatesByNameAndReportsUnknown) {
    Engine::ComponentRegistry::Register<Recorder>("Recorder");
    GameObject* go = Make("go");
    Engine::Component* c = go->AddComponent("Recorder");
    // Stops the test here on null, since c is dereferenced below.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>(), c);
    EXPECT_EQ(c->TypeName(), "Recorder");

    Engine::LogCapture log;
    // An unknown name yields null and a log line that quotes it.
    EXPECT_EQ(go->AddComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains("ComponentRegistry: unknown component type \"NoSuchThing\""));
}
