/*
 * Checks the order in which a heap queue releases items, and how a static scheduler runs, cancels,
 * reschedules and recycles events by due time. Time moves only when a test begins a frame; Tick
 * then runs what has come due and returns how many events are still queued. Queue, clock, pools
 * and the OnExecute hook are static, so the fixture resets the queue, clock and hook after a test,
 * while pools carry over from one test to the next.
 */
#include "framework/reactive/HeapQueue.h"
#include "framework/reactive/Simulation.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kiln {

// A recyclable scheduled event, as a feature would declare one.
class PooledTick : public Tallow::Simulation::Event<PooledTick> {
public:
    PooledTick() { ShouldCache = true; }
    void Execute() override { ++runs; }
    void Cleanup() override { ++cleanups; }
    int runs = 0;
    int cleanups = 0;
};

// Reschedules itself until it has run a given number of times.
class Repeater : public Tallow::Simulation::Event<Repeater> {
public:
    Repeater() { ShouldCache = true; }
    void Execute() override {
        // runs is raised before the comparison, so a limit of 3 gives three runs and two
        // reschedules: 1 < 3 and 2 < 3 requeue, 3 < 3 does not.
        if (++runs < limit) Tallow::Simulation::Reschedule(self.lock(), 1.0f);
    }
    void Cleanup() override { ++cleanups; }
    // Weak, because an owning pointer to itself would keep the event alive for good.
    std::weak_ptr<Repeater> self;
    int runs = 0;
    int limit = 3;
    int cleanups = 0;
};

} // namespace Kiln

namespace {

using Tallow::Simulation;

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Simulation::Clear();
    }
    void TearDown() override {
        Simulation::Clear();
        // The hook is static and may capture locals of a finished test by reference, so it must
        // not outlive that test.
        Kiln::PooledTick::OnExecute = nullptr;
        Engine::Time::Reset();
    }

    // tag is copied but log is held by reference, so log has to outlive every Tick that can run
    // the call.
    static std::shared_ptr<Simulation::Call> Record(float tick, std::string& log, const std::string& tag) {
        auto call = Simulation::ScheduleCall(tick);
        call->Action = [&log, tag] { log += tag; };
        return call;
    }
    static void Frame(float dt) { Engine::Time::BeginFrame(dt); }
};

struct Keyed {
    int key;
    char id;
    int CompareTo(const Keyed& other) const { return key < other.key ? -1 : (key > other.key ? 1 : 0); }
};

std::string Drain(Tallow::HeapQueue<Keyed>& heap) {
    std::string out;
    while (!heap.IsEmpty()) out += heap.Pop().id;
    return out;
}

TEST(HeapQueueTest, PopsInOrderAndTiesComeOutInHeapOrder) {
    Tallow::HeapQueue<Keyed> heap;
    const int keys[] = {5, 3, 9, 1, 7, 3, 8, 2, 6, 4};
    for (int i = 0; i < 10; ++i) heap.Push({keys[i], static_cast<char>('a' + i)});
    EXPECT_EQ(heap.Count(), 10u);
    EXPECT_EQ(heap.Peek().key, 1);
    int last = 0;
    while (!heap.IsEmpty()) {
        Keyed k = heap.Pop();
        EXPECT_LE(last, k.key);
        last = k.key;
    }

    // Equal keys: the hole goes down the right child on a tie, so four pushes
    // come out as 1st, 3rd, 2nd, 4th rather than in insertion order.
    for (char id : std::string("ABCD")) heap.Push({0, id});
    EXPECT_EQ(Drain(heap), "ACBD");
    // With six, A gives way to C, and F, the last item, fills C's place; then C gives way to F and
    // F to E, and B and D follow.
    for (char id : std::string("ABCDEF")) heap.Push({0, id});
    EXPECT_EQ(Drain(heap), "ACFEBD");
}

TEST_F(SimulationTest, EqualDueTimesAllRunInTheFirstTickAtOrAfterThem) {
    std::string log;
    Record(1.0f, log, "A");
    Record(1.0f, log, "B");
    Record(1.0f, log, "C");
    Record(1.0f, log, "D");
    Record(2.0f, log, "Z");
    Frame(0.5f);
    // Tick returns the number of events left, not the number run: nothing is due at 0.5, so all
    // five stay, and at 1.0 only Z does.
    EXPECT_EQ(Simulation::Tick(), 5);
    Frame(0.5f);
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(log, "ACBD");
    Frame(5.0f);
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(log, "ACBDZ");
}

TEST_F(SimulationTest, EventsScheduledDuringATickRunThenOnlyWhenAlreadyDue) {
    std::string log;
    auto first = Simulation::ScheduleCall(0.0f);
    first->Action = [&] {
        log += "1";
        Record(0.0f, log, "now");
        Record(-1.0f, log, "past");
        Record(0.1f, log, "later");
    };
    Frame(0.0f);
    EXPECT_EQ(Simulation::Tick(), 1);
    // past, due at -1, comes out ahead of now, due at 0, although it was queued after it; later is
    // due at 0.1 and is the one event left.
    EXPECT_EQ(log, "1pastnow");
    Frame(0.1f);
    Simulation::Tick();
    EXPECT_EQ(log, "1pastnowlater");
}

TEST_F(SimulationTest, CanceledCallIsSkippedAndCleanedUp) {
    std::string log;
    auto canceled = Record(1.0f, log, "X");
    auto kept = Record(1.0f, log, "K");
    canceled->Cancel();
    Frame(1.0f);
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(log, "K");
    EXPECT_FALSE(canceled->IsTriggered);
    EXPECT_TRUE(kept->IsTriggered);
    // Cleanup dropped the action and the cancel flag.
    EXPECT_FALSE(canceled->IsCanceled);
    EXPECT_FALSE(static_cast<bool>(canceled->Action));
}

TEST_F(SimulationTest, CachedEventsReturnToTheirPoolAndOnExecuteSeesEveryRun) {
    int hooked = 0;
    Kiln::PooledTick::OnExecute = [&](Kiln::PooledTick&) { ++hooked; };
    auto event = Simulation::Schedule<Kiln::PooledTick>(0.5f);
    Kiln::PooledTick* raw = event.get();
    event.reset();
    Frame(0.5f);
    Simulation::Tick();
    EXPECT_EQ(hooked, 1);

    auto reused = Simulation::New<Kiln::PooledTick>();
    EXPECT_EQ(reused.get(), raw);
    // The counter still reads 1: reuse hands back the object as it was, so state that a new use
    // must not inherit has to be reset by the class itself.
    EXPECT_EQ(reused->runs, 1);
    EXPECT_EQ(reused->cleanups, 1);
    EXPECT_NE(Simulation::New<Kiln::PooledTick>().get(), raw); // pool now empty
}

// Relies on Repeater having no pool yet; pools outlive Clear, so a Repeater made through New
// earlier in the run would change the result.
TEST_F(SimulationTest, CachedEventOfAClassWithoutPoolIsDroppedWithAnError) {
    // Built directly, never through New, so its class has no pool.
    auto stray = std::make_shared<Kiln::Repeater>();
    stray->limit = 1;
    Simulation::Reschedule(stray, 0.0f);
    Engine::LogCapture capture;
    Frame(0.0f);
    Simulation::Tick();
    EXPECT_TRUE(capture.Contains("No Pool for: Repeater"));
    EXPECT_EQ(stray->runs, 1);
    EXPECT_EQ(stray->cleanups, 1);
}

TEST_F(SimulationTest, SelfReschedulingEventIsNotCleanedUpUntilItsLastRun) {
    auto event = Simulation::Schedule<Kiln::Repeater>(1.0f);
    event->self = event;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(1.0f);
        Simulation::Tick();
        // Runs 1 and 2 put the event back in the queue, so Cleanup is held off; run 3 does not,
        // and Cleanup follows once.
        EXPECT_EQ(event->cleanups, frame == 2 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(event->runs, 3);
    EXPECT_EQ(Simulation::Count(), 0);
    EXPECT_EQ(Simulation::New<Kiln::Repeater>(), event); // pooled after the last run
}

TEST_F(SimulationTest, AFailingEventEndsTheTickAndLaterOnesWaitForTheNext) {
    std::string log;
    auto failing = Simulation::ScheduleCall(0.0f);
    failing->Action = [] { throw std::runtime_error("event failed"); };
    Record(0.5f, log, "L");
    Frame(1.0f);
    EXPECT_THROW(Simulation::Tick(), std::runtime_error);
    EXPECT_EQ(log, "");
    // No new frame is needed, as L was already due. The result 0 also shows that the failing event
    // did not stay in the queue.
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(log, "L");
}

TEST_F(SimulationTest, ClearEmptiesTheQueueButKeepsPools) {
    auto pooled = Simulation::Schedule<Kiln::PooledTick>(0.0f);
    Frame(0.0f);
    Simulation::Tick();
    std::string log;
    Record(1.0f, log, "never");
    Simulation::Clear();
    EXPECT_EQ(Simulation::Count(), 0);
    Frame(2.0f);
    Simulation::Tick();
    EXPECT_EQ(log, "");
    EXPECT_EQ(Simulation::New<Kiln::PooledTick>(), pooled);
}

} // namespace
