#include "SceneTestSupport.h"

#include "platform/Log.h"
#include "platform/motion/Easing.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/Tween.h"
#include "platform/routine/RoutineWaits.h"

#include <gmock/gmock.h>

#include <functional>

using Engine::GameObject;
using SceneTest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs a callable from its Update, once or every frame.
class OnUpdate : public Engine::Component {
public:
    std::function<void()> action;
    bool once = true;
    void Update() override {
        if (!action) return;
        auto a = action;
        if (once) action = nullptr;
        a();
    }
};

// Notes its Update and, while told to, falls asleep in it.
class Sleeper : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    bool sleepy = true;
    // Like every sleeper, it does nothing while asleep: the scene may call
    // it until the next change of its lists takes it out.
    void Update() override {
        if (Asleep()) return;
        journal->push_back(name() + ":Update");
        if (sleepy) SleepUpdate();
    }
    void LateUpdate() override { journal->push_back(name() + ":LateUpdate"); }
    void Wake() { WakeUpdate(); }
    bool Asleep() const { return UpdateAsleep(); }
};

} // namespace

class SceneFrameTest : public SceneTest::SceneFixture {};

TEST_F(SceneFrameTest, StartRunsBeforeFirstUpdateAndUpdatesFollowHierarchyOrder) {
    GameObject* a = Make("a");
    GameObject* a1 = Make("a1", a);
    GameObject* b = Make("b");
    AddRecorder(b);
    AddRecorder(a1);
    AddRecorder(a);
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b:Start", "a1:Start", "a:Start", "a:Update", "a1:Update", "b:Update",
                                    "a:LateUpdate", "a1:LateUpdate", "b:LateUpdate"));
    a->SetAsLastSibling();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b:Update", "a:Update", "a1:Update", "b:LateUpdate", "a:LateUpdate",
                                    "a1:LateUpdate"));
}

TEST_F(SceneFrameTest, ComponentAddedDuringUpdateStartsNextFrameAndDisabledOneWaits) {
    GameObject* host = Make("host");
    GameObject* late = Make("late");
    auto* spawner = host->AddComponent<OnUpdate>();
    spawner->action = [&] { AddRecorder(late); };
    Frame();
    EXPECT_THAT(Take(), ElementsAre("late:Awake", "late:OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("late:Start", "late:Update", "late:LateUpdate"));

    GameObject* off = Make("off");
    Recorder* r = AddRecorder(off);
    r->enabled(false);
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("late:Update", "late:LateUpdate"));
    r->enabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("off:OnEnable", "off:Start", "late:Update", "off:Update", "late:LateUpdate",
                                    "off:LateUpdate"));
}

TEST_F(SceneFrameTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
    GameObject* root = Make("root");
    GameObject* victim = Make("victim", root);
    GameObject* leaf = Make("leaf", victim);
    GameObject* killer = Make("killer", root);
    victim->SetAsLastSibling(); // killer updates first
    AddRecorder(victim);
    AddRecorder(leaf);
    auto* k = killer->AddComponent<OnUpdate>();
    bool stillThere = false;
    k->action = [&] {
        Engine::Destroy(leaf);   // destroyed twice over, once through its parent
        Engine::Destroy(victim);
        stillThere = root->Find("victim/leaf") == leaf && victim->IsDestroyed();
    };
    Frame(); // Start frame: k runs its action here
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(root->childCount(), 1);
    // Destroyed objects get no further calls in that frame, then disable and destroy.
    EXPECT_THAT(Take(), ElementsAre("victim:Awake", "victim:OnEnable", "leaf:Awake", "leaf:OnEnable",
                                    "victim:Start", "leaf:Start", "victim:OnDisable", "leaf:OnDisable",
                                    "victim:OnDestroy", "leaf:OnDestroy"));
}

TEST_F(SceneFrameTest, DestroyedComponentLeavesObjectAndTransformCannotGo) {
    GameObject* go = Make("go");
    Recorder* r = AddRecorder(go);
    Frame();
    Take();
    scene.Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("go:OnDisable", "go:OnDestroy"));
    EXPECT_EQ(go->componentCount(), 1);

    Engine::LogCapture log;
    scene.Destroy(go->transform());
    Frame();
    EXPECT_EQ(go->componentCount(), 1);
    EXPECT_TRUE(log.ContainsSubstring("Destroy refused"));
}

TEST_F(SceneFrameTest, ClearAndImmediateDestroyRunCallbacksOutsideFrames) {
    GameObject* a = Make("a");
    AddRecorder(a);
    GameObject* b = Make("b");
    b->SetActive(false);
    AddRecorder(b);
    Take();
    scene.DestroyImmediate(a);
    EXPECT_EQ(scene.rootCount(), 1);
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy"));
    // b was never active: it was never awoken, so it gets no OnDestroy.
    scene.Clear();
    EXPECT_EQ(scene.rootCount(), 0);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneFrameTest, FixedStepsFollowScaledTimeAndRunBeforeUpdate) {
    std::vector<std::string> order;
    int steps = 0;
    int token = scene.AddFixedStepHook([&] {
        ++steps;
        order.push_back("fixed");
    });
    GameObject* go = Make("go");
    auto* u = go->AddComponent<OnUpdate>();
    u->once = false;
    u->action = [&] { order.push_back("update"); };

    Frame(0.05f); // 2 steps of 0.02, 0.01 carried
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(order, ElementsAre("fixed", "fixed", "update"));
    Frame(0.01f); // 0.02 accumulated: one more
    EXPECT_EQ(steps, 3);

    Engine::Time::timeScale(0.0f);
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_EQ(steps, 3);

    Engine::Time::timeScale(1.0f);
    Frame(10.0f); // a huge frame is capped instead of running 500 steps
    EXPECT_EQ(steps, 3 + Engine::Scene::kMaxFixedStepsPerFrame);

    scene.RemoveFixedStepHook(token);
    Frame(0.1f);
    EXPECT_EQ(steps, 3 + Engine::Scene::kMaxFixedStepsPerFrame);
}

namespace {

// Only a LateUpdate of its own: the scene stops offering it the other calls.
class LateOnly : public Engine::Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};

} // namespace

// The per-frame lists are kept between frames; each change below must show
// in the very next frame's order, as if the tree had been walked afresh.
TEST_F(SceneFrameTest, KeptFrameListsFollowEveryChangeOfTheTree) {
    GameObject* a = Make("a");
    GameObject* a1 = Make("a1", a);
    GameObject* b = Make("b");
    GameObject* b1 = Make("b1", b);
    AddRecorder(a1);
    Recorder* rb = AddRecorder(b);
    AddRecorder(b1);
    LateOnly* late = a->AddComponent<LateOnly>();
    Frame();
    Frame();
    Take();
    auto updates = [&] {
        Frame();
        std::vector<std::string> out;
        for (const auto& line : Take())
            if (line.ends_with(":Update")) out.push_back(line.substr(0, line.find(':')));
        return out;
    };
    EXPECT_THAT(updates(), ElementsAre("a1", "b", "b1"));
    a1->SetParent(b1);
    EXPECT_THAT(updates(), ElementsAre("b", "b1", "a1"));
    b->SetActive(false);
    EXPECT_THAT(updates(), IsEmpty());
    b1->SetParent(a);
    EXPECT_THAT(updates(), ElementsAre("b1", "a1"));
    b->SetActive(true);
    rb->enabled(false);
    EXPECT_THAT(updates(), ElementsAre("b1", "a1"));
    rb->enabled(true);
    b->SetAsFirstSibling();
    EXPECT_THAT(updates(), ElementsAre("b", "b1", "a1"));
    scene.Destroy(b1);
    EXPECT_THAT(updates(), ElementsAre("b"));
    // The component without an Update of its own still gets its LateUpdate
    // every frame, also after its object moved.
    const int before = late->late;
    a->SetParent(b);
    Frame();
    Frame();
    EXPECT_EQ(late->late, before + 2);
}

TEST_F(SceneFrameTest, ObjectsBackFromThePoolRunAtTheirNewPlaceInHierarchyOrder) {
    GameObject* pool = Make("pool");
    GameObject* floor = Make("floor");
    GameObject* f1 = Make("f1", floor);
    GameObject* f2 = Make("f2", floor);
    GameObject* coin = Make("coin", floor);
    GameObject* text = Make("text");
    for (GameObject* o : {f1, f2, coin, text}) AddRecorder(o);
    Frame();
    Frame();
    Take();
    auto updates = [&] {
        Frame();
        std::vector<std::string> out;
        for (const auto& line : Take())
            if (line.ends_with(":Update")) out.push_back(line.substr(0, line.find(':')));
        return out;
    };
    EXPECT_THAT(updates(), ElementsAre("f1", "f2", "coin", "text"));
    // Recycled: dark first, then moved under the pool.
    coin->SetActive(false);
    coin->SetParent(pool);
    text->SetActive(false);
    text->SetParent(pool);
    EXPECT_THAT(updates(), ElementsAre("f1", "f2"));
    // Taken again in another order and place, all before the next frame.
    text->SetParent(f1);
    text->SetActive(true);
    coin->SetParent(floor);
    coin->SetAsFirstSibling();
    coin->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("coin", "f1", "text", "f2"));
    // A live object moved: placed again, once.
    f2->SetParent(pool);
    EXPECT_THAT(updates(), ElementsAre("f2", "coin", "f1", "text"));
    // Switched off and on within one frame's gap: still once, in place.
    f1->SetActive(false);
    f1->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("f2", "coin", "f1", "text"));
}

namespace {

// Counts a wait of one second, then marks itself done.
class Waiter : public Engine::Component {
public:
    bool done = false;
    Engine::Routine WaitASecond() {
        co_await Engine::WaitSeconds{1.0f};
        done = true;
    }
};

} // namespace

// A held subtree stands still: no Update for its components, its routines'
// waits count none of the held time, its tweens do not move; objects beside
// it run on, and letting go resumes everything where it stood.
TEST_F(SceneFrameTest, AHeldSubtreeStandsStillAndResumesWhereItStood) {
    GameObject* world = Make("world");
    GameObject* product = Make("product", world);
    GameObject* hud = Make("hud");
    AddRecorder(product);
    AddRecorder(hud);
    auto* waiter = product->AddComponent<Waiter>();
    Frame();
    Take();
    waiter->StartRoutine(waiter->WaitASecond());
    auto tween = Engine::TransformTweens::Move(product->transform(), glm::vec3(10.0f, 0.0f, 0.0f), 1.0f);
    tween->SetEase(Engine::Ease::Linear);
    Frame(0.25f);
    const float before = product->transform()->position().x;
    EXPECT_GT(before, 0.0f);

    world->SetHeld(true);
    EXPECT_TRUE(product->heldInHierarchy());
    Take();
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_THAT(Take(), ElementsAre("hud:Update", "hud:LateUpdate", "hud:Update", "hud:LateUpdate", "hud:Update",
                                    "hud:LateUpdate", "hud:Update", "hud:LateUpdate"));
    EXPECT_FALSE(waiter->done) << "a held wait counted the held time";
    EXPECT_FLOAT_EQ(product->transform()->position().x, before);

    // Moved out from under the held object, it runs at once.
    GameObject* loose = Make("loose", world);
    EXPECT_TRUE(loose->heldInHierarchy());
    loose->SetParent(nullptr);
    EXPECT_FALSE(loose->heldInHierarchy());

    world->SetHeld(false);
    Frame(0.25f);
    EXPECT_FALSE(waiter->done);
    EXPECT_GT(product->transform()->position().x, before);
    EXPECT_THAT(Take(), ElementsAre("product:Update", "hud:Update", "product:LateUpdate", "hud:LateUpdate"));
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_TRUE(waiter->done);
    EXPECT_FLOAT_EQ(product->transform()->position().x, 10.0f);
}

TEST_F(SceneFrameTest, ASleeperIsLeftOutUntilWokenAndAWakeDuringUpdatesKeepsItsTurn) {
    auto sleeper = [&](const char* name) {
        auto* s = Make(name)->AddComponent<Sleeper>();
        s->journal = &journal;
        return s;
    };
    Sleeper* early = sleeper("early");
    auto* waker = Make("waker")->AddComponent<OnUpdate>();
    waker->once = false;
    Sleeper* later = sleeper("later");
    Frame();
    Take();
    Frame();
    // Asleep, only the late calls are left.
    EXPECT_THAT(Take(), ElementsAre("early:LateUpdate", "later:LateUpdate"));
    EXPECT_TRUE(early->Asleep());

    // Woken from the middle of the updates: the one whose turn is still to
    // come runs this frame, the one already passed from the next on.
    waker->action = [&] {
        early->Wake();
        later->Wake();
        waker->action = nullptr;
    };
    early->sleepy = false;
    later->sleepy = false;
    Frame();
    EXPECT_THAT(Take(), ElementsAre("later:Update", "early:LateUpdate", "later:LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("early:Update", "later:Update", "early:LateUpdate", "later:LateUpdate"));

    // Asleep and woken again later in the same frame: still listed once,
    // called once.
    early->sleepy = true;
    waker->action = [&] {
        early->sleepy = false;
        early->Wake();
        waker->action = nullptr;
    };
    Frame();
    EXPECT_THAT(Take(), ElementsAre("early:Update", "later:Update", "early:LateUpdate", "later:LateUpdate"));
    later->Wake(); // not asleep: nothing changes
    Frame();
    EXPECT_THAT(Take(), ElementsAre("early:Update", "later:Update", "early:LateUpdate", "later:LateUpdate"));

    // Woken while its object is inactive, it runs once that is active again.
    early->sleepy = true;
    Frame();
    Take();
    early->gameObject()->SetActive(false);
    early->sleepy = false;
    early->Wake();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("later:Update", "later:LateUpdate"));
    early->gameObject()->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("early:Update", "later:Update", "early:LateUpdate", "later:LateUpdate"));
}
