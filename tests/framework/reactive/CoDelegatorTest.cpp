/*
 * Checks the static helper that runs queued calls and routines on the current scene. NextTickCall
 * collects calls for the next frame, WaitForEndCall collects calls for the end of the running
 * frame, and both queues are static. The routines that empty them live in the scene, so a test
 * needs a current scene before it queues anything and a scene tick before anything queued runs.
 */
#include "framework/reactive/CoDelegator.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tallow::CoDelegator;

class CoDelegatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scene::SetCurrent(&mScene);
        CoDelegator::mNextTickCalls.clear();
        CoDelegator::mWaitForEndCalls.clear();
    }
    void TearDown() override {
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
        // Queued calls capture the fixture by its address, so whatever a test leaves in the static
        // queues must go before the fixture does.
        CoDelegator::mNextTickCalls.clear();
        CoDelegator::mWaitForEndCalls.clear();
        Engine::Time::Reset();
    }
    void Frame() { mScene.Tick(1.0f / 60.0f); }

    Engine::Scene mScene;
    std::string mLog;
};

// Records the frame phases around the end-of-frame queue.
class Probe : public Engine::Component {
public:
    std::string* log = nullptr;
    bool queue = false;
    void Update() override {
        *log += "U";
        if (queue) CoDelegator::WaitForEndCall([this] { *log += "E"; });
        // Cleared after one use, so the second frame logs only "UL" and shows that the call does
        // not repeat.
        queue = false;
    }
    void LateUpdate() override { *log += "L"; }
};

// Counts once when started and once on each later frame. It never ends by itself, and it holds a
// reference, so the counter must live until the routine is stopped or its scene is cleared.
Engine::Routine Counter(int& count) {
    for (;;) {
        ++count;
        co_await Engine::NextFrame{};
    }
}

TEST_F(CoDelegatorTest, NextTickCallsOfOneFrameRunOnTheNextThroughOneRoutine) {
    for (const char* tag : {"a", "b", "c"}) CoDelegator::NextTickCall([this, tag] { mLog += tag; });
    // Three calls were queued but only one routine runs; its handle is kept to see it finish after
    // the batch.
    Engine::RoutineHandle pending = CoDelegator::mNextTickRoutine;
    EXPECT_TRUE(pending.IsRunning());
    EXPECT_EQ(mScene.routines().RunningCount(), 1u);
    EXPECT_EQ(mLog, "");
    Frame();
    EXPECT_EQ(mLog, "abc");
    EXPECT_FALSE(pending.IsRunning());
    EXPECT_TRUE(CoDelegator::mNextTickCalls.empty());
    Frame();
    EXPECT_EQ(mLog, "abc");
}

TEST_F(CoDelegatorTest, ACallQueuedByAQueuedCallRunsOnTheFollowingFrame) {
    CoDelegator::NextTickCall([this] {
        mLog += "1";
        // Queued while the batch is running, this call has to wait for the next batch, so a call
        // that queues itself again cannot hold up the frame.
        CoDelegator::NextTickCall([this] { mLog += "2"; });
    });
    Frame();
    EXPECT_EQ(mLog, "1");
    Frame();
    EXPECT_EQ(mLog, "12");
}

TEST_F(CoDelegatorTest, WaitForEndCallRunsAfterLateUpdateOfTheSameFrame) {
    Engine::GameObject* object = mScene.CreateObject("probe");
    Probe* probe = object->AddComponent<Probe>();
    probe->log = &mLog;
    probe->queue = true;
    Frame();
    EXPECT_EQ(mLog, "ULE");
    Frame();
    EXPECT_EQ(mLog, "ULEUL");
}

TEST_F(CoDelegatorTest, RoutinesStopByHandleOrByName) {
    int byHandle = 0, byName = 0;
    Engine::RoutineHandle handle = CoDelegator::StartRoutine(Counter(byHandle));
    CoDelegator::StartRoutine("count", Counter(byName));
    EXPECT_EQ(byHandle, 1); // ran to its first suspension
    Frame();
    EXPECT_EQ(byHandle, 2);
    CoDelegator::StopRoutineEx(handle);
    // A name that matches no routine stops nothing; the counter started as "count" goes on.
    CoDelegator::StopRoutineEx(std::string("other"));
    Frame();
    EXPECT_EQ(byHandle, 2);
    // One count at the start and one for each of the two frames.
    EXPECT_EQ(byName, 3);
    CoDelegator::StopRoutineEx(std::string("count"));
    Frame();
    EXPECT_EQ(byName, 3);
}

TEST_F(CoDelegatorTest, QueuedCallsSurviveTheLossOfTheHost) {
    CoDelegator::NextTickCall([this] { mLog += "a"; });
    mScene.Clear(); // the host and its pending routine are gone
    EXPECT_FALSE(CoDelegator::mNextTickRoutine.IsRunning());
    CoDelegator::NextTickCall([this] { mLog += "b"; });
    // The calls outlived the routine that was to run them. Queueing "b" got a new one going, and
    // it runs both in their original order.
    Frame();
    EXPECT_EQ(mLog, "ab");
}

} // namespace
