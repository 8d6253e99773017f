#include "../scene/SceneTestSupport.h"

#include "platform/Log.h"
#include "platform/routine/RoutineWaits.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

using Engine::EndOfFrame;
using Engine::GameObject;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::WaitSeconds;
using Engine::WaitSecondsRealtime;
using Engine::WaitUntil;
using ::testing::ElementsAre;

namespace {

struct Host : Engine::Component {
    std::vector<std::string>* journal = nullptr;
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }
};

// Flips a flag when the routine's frame is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Routine Counter(int* ticks, int limit) {
    for (int i = 0; i < limit; ++i) {
        co_await NextFrame{};
        ++*ticks;
    }
}

Routine Immediate(int* value) {
    *value = 42;
    co_return;
}

Routine Forever(bool* destroyed, int* ticks) {
    FrameGuard guard{destroyed};
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

} // namespace

class RoutineTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        hostObject = Make("host");
        host = hostObject->AddComponent<Host>();
    }
    GameObject* hostObject = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, RoutineWithoutSuspensionFinishesInsideStart) {
    int value = 0;
    RoutineHandle h = host->StartRoutine(Immediate(&value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(h);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerLaterFrame) {
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Counter(&ticks, 3));
    EXPECT_EQ(ticks, 0);
    Frame();
    EXPECT_EQ(ticks, 1);
    Frame();
    Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    host->journal = &journal;
    auto body = [](std::vector<std::string>* j) -> Routine {
        co_await NextFrame{};
        j->push_back("after update");
        co_await EndOfFrame{};
        j->push_back("end of frame");
        co_await EndOfFrame{};
        j->push_back("end of next frame");
    };
    host->StartRoutine(body(&journal));
    Frame();
    Frame();
    // Started before frame 1, so frame 1 is its next frame.
    EXPECT_THAT(Take(), ElementsAre("after update", "LateUpdate", "end of frame", "LateUpdate", "end of next frame"));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroRealtimeDoesNot) {
    bool scaledDone = false;
    bool realDone = false;
    auto scaled = [](bool* done) -> Routine {
        co_await WaitSeconds{0.5f};
        *done = true;
    };
    auto real = [](bool* done) -> Routine {
        co_await WaitSecondsRealtime{0.5f};
        *done = true;
    };
    Engine::Time::timeScale(0.0f);
    host->StartRoutine(scaled(&scaledDone));
    host->StartRoutine(real(&realDone));
    Frame(0.25f);
    EXPECT_FALSE(realDone);
    Frame(0.25f);
    EXPECT_TRUE(realDone);
    for (int i = 0; i < 20; ++i) Frame(0.25f);
    EXPECT_FALSE(scaledDone);
    Engine::Time::timeScale(1.0f);
    Frame(0.25f);
    EXPECT_FALSE(scaledDone);
    Frame(0.25f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool flag = true;
    bool resumed = false;
    auto body = [](bool* f, bool* r) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        *r = true;
    };
    host->StartRoutine(body(&flag, &resumed));
    EXPECT_FALSE(resumed); // even a true condition waits for a frame
    flag = false;
    Frame();
    EXPECT_FALSE(resumed);
    flag = true;
    Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, AwaitingRoutinesChainsWithoutLostFrames) {
    std::vector<std::string> steps;
    auto leaf = [](std::vector<std::string>* s) -> Routine {
        co_await NextFrame{};
        s->push_back("leaf");
    };
    auto middle = [leaf](std::vector<std::string>* s) -> Routine {
        co_await leaf(s);
        s->push_back("middle");
    };
    auto top = [middle](std::vector<std::string>* s) -> Routine {
        co_await middle(s);
        s->push_back("top");
    };
    RoutineHandle h = host->StartRoutine(top(&steps));
    Frame();
    EXPECT_THAT(steps, ElementsAre("leaf", "middle", "top"));
    EXPECT_TRUE(h.IsDone());

    // Waiting on a handle of an independent routine, which then gets stopped.
    bool childGone = false;
    int childTicks = 0;
    RoutineHandle child = host->StartRoutine(Forever(&childGone, &childTicks));
    bool waiterDone = false;
    auto waiter = [](RoutineHandle c, bool* done) -> Routine {
        co_await c;
        *done = true;
    };
    host->StartRoutine(waiter(child, &waiterDone));
    Frame();
    EXPECT_FALSE(waiterDone);
    host->StopRoutine(child);
    EXPECT_TRUE(childGone);
    Frame();
    EXPECT_TRUE(waiterDone);
}

// Several routines waiting for one that ends by itself all go on in the
// same frame, in the order they were started, also when they were started
// after it and one of the waits was given up before.
TEST_F(RoutineTest, EveryWaiterOfAnEndingRoutineGoesOnInStartOrder) {
    std::vector<std::string> steps;
    auto awaited = [](std::vector<std::string>* s) -> Routine {
        co_await NextFrame{};
        s->push_back("awaited");
    };
    auto waiter = [](RoutineHandle h, std::vector<std::string>* s, std::string name) -> Routine {
        co_await h;
        s->push_back(name);
    };
    RoutineHandle target = host->StartRoutine(awaited(&steps));
    RoutineHandle quitter = host->StartRoutine(waiter(target, &steps, "quitter"));
    host->StartRoutine(waiter(target, &steps, "a"));
    host->StartRoutine(waiter(target, &steps, "b"));
    host->StopRoutine(quitter);
    Frame();
    EXPECT_THAT(steps, ElementsAre("awaited", "a", "b"));
}

TEST_F(RoutineTest, StoppingParentStopsItsSubRoutine) {
    bool childGone = false;
    int ticks = 0;
    auto parent = [](bool* g, int* t) -> Routine { co_await Forever(g, t); };
    RoutineHandle h = host->StartRoutine(parent(&childGone, &ticks));
    Frame();
    EXPECT_EQ(ticks, 1);
    host->StopRoutine(h);
    EXPECT_TRUE(childGone);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopDestroysTheFrameAndStopAllTakesOnlyThisHost) {
    auto* other = Make("other")->AddComponent<Host>();
    bool aGone = false, bGone = false, cGone = false;
    int ticks = 0;
    RoutineHandle a = host->StartRoutine(Forever(&aGone, &ticks));
    host->StartRoutine(Forever(&bGone, &ticks));
    RoutineHandle c = other->StartRoutine(Forever(&cGone, &ticks));
    host->StopRoutine(a);
    EXPECT_TRUE(aGone);
    EXPECT_TRUE(a.IsDone());
    other->StopRoutine(a); // a handle of another host, and already done: nothing
    host->StopAllRoutines();
    EXPECT_TRUE(bGone);
    EXPECT_FALSE(cGone);
    EXPECT_TRUE(c.IsRunning());
}

TEST_F(RoutineTest, HostDestroyedOrDeactivatedEndsItsRoutines) {
    bool gone = false;
    int ticks = 0;
    host->StartRoutine(Forever(&gone, &ticks));
    Frame();
    hostObject->SetActive(false);
    EXPECT_TRUE(gone);
    {
        Engine::LogCapture log;
        RoutineHandle refused = host->StartRoutine(Forever(&gone, &ticks));
        EXPECT_FALSE(refused);
        EXPECT_TRUE(log.ContainsSubstring("Routine not started"));
    }
    hostObject->SetActive(true);

    // A routine whose host object is destroyed mid-wait; the frame holds a
    // pointer to the host that must never be used again.
    bool destroyedGone = false;
    int after = 0;
    auto touching = [](Host* h, bool* g, int* a) -> Routine {
        FrameGuard guard{g};
        for (;;) {
            co_await NextFrame{};
            h->journal = nullptr; // would be a use after free once the host is gone
            ++*a;
        }
    };
    host->StartRoutine(touching(host, &destroyedGone, &after));
    Frame();
    EXPECT_EQ(after, 1);
    Engine::Destroy(hostObject);
    Frame();
    EXPECT_TRUE(destroyedGone);
    Frame();
    EXPECT_EQ(after, 1 + 1); // resumed in the frame of the destroy, before the frame end
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnHostEndsAtItsNextWait) {
    bool gone = false;
    bool ranPastWait = false;
    auto body = [](GameObject* go, bool* g, bool* past) -> Routine {
        FrameGuard guard{g};
        co_await NextFrame{};
        go->SetActive(false);
        co_await NextFrame{};
        *past = true;
    };
    host->StartRoutine(body(hostObject, &gone, &ranPastWait));
    Frame();
    EXPECT_TRUE(gone);
    hostObject->SetActive(true);
    Frame();
    EXPECT_FALSE(ranPastWait);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AWaiterStartedBeforeItsTargetGoesOnWithTheOthersInStartOrder) {
    std::vector<std::string> steps;
    RoutineHandle target;
    // Waits a frame first, so the routine it then waits for starts after it.
    auto early = [](RoutineHandle* h, std::vector<std::string>* s) -> Routine {
        co_await NextFrame{};
        co_await *h;
        s->push_back("early");
    };
    auto awaited = [](std::vector<std::string>* s) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        s->push_back("awaited");
    };
    auto late = [](RoutineHandle h, std::vector<std::string>* s) -> Routine {
        co_await h;
        s->push_back("late");
    };
    int ticks = 0;
    host->StartRoutine(early(&target, &steps));
    host->StartRoutine(Counter(&ticks, 5));
    target = host->StartRoutine(awaited(&steps));
    host->StartRoutine(late(target, &steps));
    Frame();
    EXPECT_TRUE(steps.empty());
    Frame();
    EXPECT_THAT(steps, ElementsAre("awaited", "early", "late")) << "both waiters go on in the frame it ends";
}

TEST_F(RoutineTest, AnEndOfFrameWaitThatIsStoppedLeavesTheOthersWaiting) {
    std::vector<std::string> steps;
    auto atEnd = [](std::vector<std::string>* s, std::string name) -> Routine {
        co_await EndOfFrame{};
        s->push_back(name);
        co_await EndOfFrame{};
        s->push_back(name + " again");
    };
    RoutineHandle stopped = host->StartRoutine(atEnd(&steps, "stopped"));
    host->StartRoutine(atEnd(&steps, "kept"));
    host->StopRoutine(stopped);
    Frame();
    EXPECT_THAT(steps, ElementsAre("kept"));
    Frame();
    EXPECT_THAT(steps, ElementsAre("kept", "kept again"));
    // None waits any more: a later waiter still gets its end of frame.
    Frame();
    host->StartRoutine(atEnd(&steps, "later"));
    Frame();
    EXPECT_THAT(steps, ElementsAre("kept", "kept again", "later"));
}

TEST_F(RoutineTest, FrameTimeSumEndsInTheFrameAndOrderOfTheLoopItStandsFor) {
    // The loop the wait stands for, beside the wait itself and a routine
    // started between them: all three journal the frame they go on in.
    auto loop = [](float* sum, float limit, std::vector<std::string>* j) -> Routine {
        while (*sum < limit) {
            co_await NextFrame{};
            *sum += Engine::Time::deltaTime();
        }
        j->push_back("loop");
    };
    auto middle = [](std::vector<std::string>* j) -> Routine {
        for (;;) {
            j->push_back("middle");
            co_await NextFrame{};
        }
    };
    auto wait = [](float* sum, float limit, std::vector<std::string>* j) -> Routine {
        co_await Engine::WaitFrameTimeSum{sum, limit};
        j->push_back("wait");
    };
    // Each case: the limit, and the frames as (delta, time scale, held).
    struct Step {
        float dt;
        float scale;
        bool held;
    };
    const struct {
        float limit;
        std::vector<Step> steps;
    } cases[] = {
        {2.0f, std::vector<Step>(130, {1.0f / 60.0f, 1.0f, false})},
        {0.1f, {{0.03f, 1.0f, false}, {0.03f, 0.0f, false}, {0.03f, 1.0f, true}, {0.03f, 1.0f, false},
                {0.03f, 0.5f, false}, {0.03f, 1.0f, false}, {0.03f, 1.0f, false}, {0.03f, 1.0f, false}}},
        {0.0f, {{0.5f, 1.0f, false}, {0.5f, 1.0f, false}}},
    };
    for (const auto& c : cases) {
        GameObject* loopObject = Make("loop");
        GameObject* waitObject = Make("wait");
        float loopSum = 0.0f;
        float waitSum = 0.0f;
        RoutineHandle a = loopObject->AddComponent<Host>()->StartRoutine(loop(&loopSum, c.limit, &journal));
        RoutineHandle m = host->StartRoutine(middle(&journal));
        RoutineHandle b = waitObject->AddComponent<Host>()->StartRoutine(wait(&waitSum, c.limit, &journal));
        std::vector<std::string> expected;
        for (const Step& step : c.steps) {
            Engine::Time::timeScale(step.scale);
            loopObject->SetHeld(step.held);
            waitObject->SetHeld(step.held);
            Frame(step.dt);
            EXPECT_EQ(waitSum, loopSum);
            EXPECT_EQ(a.IsDone(), b.IsDone());
        }
        EXPECT_TRUE(b.IsDone());
        // The wait goes on right after the routine started between them.
        std::vector<std::string> seen = Take();
        auto at = [&](const char* what) { return std::find(seen.begin(), seen.end(), what) - seen.begin(); };
        ASSERT_LT(at("wait"), static_cast<long>(seen.size()));
        EXPECT_EQ(at("wait"), at("loop") + 2) << "limit " << c.limit;
        scene.routines().Stop(m);
        Engine::Time::timeScale(1.0f);
    }
}

TEST_F(RoutineTest, AWaiterWhoseTargetIsStoppedGoesOnInThePassOnlyWhenItComesLater) {
    // Start order: the target, a waiter before the stopper, the stopper, a
    // waiter after it. The stop in the stopper's turn reaches the later
    // waiter in the same pass; the earlier one's turn has passed.
    std::vector<std::string> steps;
    bool destroyed = false;
    int ticks = 0;
    RoutineHandle target = host->StartRoutine(Forever(&destroyed, &ticks));
    auto waiter = [](RoutineHandle h, std::vector<std::string>* s, std::string name) -> Routine {
        co_await h;
        s->push_back(name);
    };
    auto stopper = [](Engine::RoutineScheduler* r, RoutineHandle h, std::vector<std::string>* s) -> Routine {
        co_await NextFrame{};
        r->Stop(h);
        s->push_back("stopper");
    };
    host->StartRoutine(waiter(target, &steps, "early"));
    host->StartRoutine(stopper(&scene.routines(), target, &steps));
    host->StartRoutine(waiter(target, &steps, "late"));
    Frame();
    EXPECT_THAT(steps, ElementsAre("stopper", "late"));
    EXPECT_TRUE(destroyed);
    Frame();
    EXPECT_THAT(steps, ElementsAre("stopper", "late", "early"));
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AHoldBegunByAnEarlierRoutineHoldsTheLaterOnesInThatSamePass) {
    // The same hold made from a routine that runs first in the pass, or from
    // outside before the frame: the wait in seconds behind it sees the same
    // held frames either way, and some wait in seconds elsewhere none.
    auto holder = [](GameObject* o, const bool* now) -> Routine {
        for (;;) {
            co_await NextFrame{};
            if (*now) {
                o->SetHeld(true);
                co_return;
            }
        }
    };
    auto waiter = [](int* at, const int* frame) -> Routine {
        co_await WaitSeconds{1.0f};
        *at = *frame;
    };
    std::vector<int> heldAt;
    std::vector<int> freeAt;
    for (bool fromRoutine : {false, true}) {
        GameObject* held = Make(fromRoutine ? "held by routine" : "held");
        auto* inside = held->AddComponent<Host>();
        bool holdNow = false;
        int frame = 0;
        int resumedHeld = -1;
        int resumedFree = -1;
        if (fromRoutine) host->StartRoutine(holder(held, &holdNow));
        inside->StartRoutine(waiter(&resumedHeld, &frame));
        host->StartRoutine(waiter(&resumedFree, &frame));
        for (frame = 1; frame <= 12; ++frame) {
            if (frame == 2) {
                if (fromRoutine) holdNow = true;
                else held->SetHeld(true);
            }
            if (frame == 5) held->SetHeld(false);
            Frame(0.25f);
        }
        heldAt.push_back(resumedHeld);
        freeAt.push_back(resumedFree);
    }
    EXPECT_EQ(heldAt[0], heldAt[1]);
    EXPECT_EQ(freeAt[0], freeAt[1]);
    EXPECT_EQ(heldAt[0], freeAt[0] + 3) << "three held frames of a quarter second";
}

TEST_F(RoutineTest, AHeldObjectFreedLeavesTheOtherHeldOnesHeld) {
    // Each object counts its own hold until it goes: freeing one held object
    // (or letting go of it twice) must not let another one's routines run.
    GameObject* gone = Make("gone");
    GameObject* kept = Make("kept");
    int ticks = 0;
    kept->AddComponent<Host>()->StartRoutine(Counter(&ticks, 100));
    gone->SetHeld(true);
    kept->SetHeld(true);
    gone->SetHeld(false);
    gone->SetHeld(true);
    scene.Destroy(gone);
    Frame();
    Frame();
    EXPECT_EQ(ticks, 0);
    kept->SetHeld(false);
    Frame();
    EXPECT_EQ(ticks, 1);
}
