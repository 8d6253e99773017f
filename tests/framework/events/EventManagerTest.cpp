/*
 * Checks the static event bus from registration through broadcast to removal, using handlers that
 * log a letter and a value from the event. Registrations are kept per event class, and a broadcast
 * picks its handlers by the exact class of the object it is given. The later tests change the
 * registrations, or throw, from inside a running handler to fix what the current broadcast still
 * does and what the next one sees. Since the bus outlives each test, the fixture empties it on
 * both sides.
 */
#include "framework/events/EventManager.h"
#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGEventFloorUnlock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Tallow::EventManager;
using Tallow::GameEvent;
using Tallow::LGCoinChange;
using Tallow::LGEventFloorUnlock;

struct Listener {
    std::string log;
    void OnUnlock(const LGEventFloorUnlock& e) { log += "U" + std::to_string(e.mFloorID); }
    void OnCoin(const LGCoinChange& e) { log += "C" + std::to_string(static_cast<int>(e.mChangeVal)); }
    void OnAny(const GameEvent&) { log += "G"; }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::Clear(); }
    // Most listeners are locals of a test, so a registration left behind would point at an object
    // that is gone by the next broadcast.
    void TearDown() override { EventManager::Clear(); }
};

TEST_F(EventManagerTest, SameHandlerAddedTwiceRunsOnceAndOneRemoveClearsTheType) {
    Listener x;
    EventManager::AddListener(&x, &Listener::OnUnlock);
    EventManager::AddListener(&x, &Listener::OnUnlock);
    EventManager::Broadcast(LGEventFloorUnlock(1, 3));
    EXPECT_EQ(x.log, "U3");

    // One removal is enough because the second AddListener added no second entry. With its last
    // handler gone the whole chain for the type disappears, which is what HasChain reports.
    EventManager::RemoveListener(&x, &Listener::OnUnlock);
    EventManager::Broadcast(LGEventFloorUnlock(1, 4));
    EXPECT_EQ(x.log, "U3");
    EXPECT_FALSE(EventManager::HasChain<LGEventFloorUnlock>());

    // Removing what is not there is ignored, and the handler can come back.
    EventManager::RemoveListener(&x, &Listener::OnUnlock);
    EventManager::AddListener(&x, &Listener::OnUnlock);
    EventManager::Broadcast(LGEventFloorUnlock(1, 5));
    EXPECT_EQ(x.log, "U3U5");
}

TEST_F(EventManagerTest, SameMethodOnTwoObjectsIsTwoHandlersInRegistrationOrder) {
    std::string order;
    Listener a, b;
    // The two lambdas bracket the object handlers and share one string, so "14" at the end shows
    // both that registration order holds and that removing a in between disturbs neither.
    EventManager::AddListener<LGEventFloorUnlock>(
        EventManager::Handler<LGEventFloorUnlock>::Callable([&](const LGEventFloorUnlock&) { order += "1"; }));
    EventManager::AddListener(&a, &Listener::OnUnlock);
    EventManager::AddListener(&b, &Listener::OnUnlock);
    EventManager::AddListener<LGEventFloorUnlock>(
        EventManager::Handler<LGEventFloorUnlock>::Callable([&](const LGEventFloorUnlock&) { order += "4"; }));
    EXPECT_EQ(EventManager::ListenerCount<LGEventFloorUnlock>(), 4u);

    // Only the binding to a goes; b uses the same method but is a different handler because the
    // object is part of the identity.
    EventManager::RemoveListener(&a, &Listener::OnUnlock);
    EventManager::Broadcast(LGEventFloorUnlock(0, 7));
    EXPECT_EQ(a.log, "");
    EXPECT_EQ(b.log, "U7");
    EXPECT_EQ(order, "14");
}

TEST_F(EventManagerTest, DispatchIsByExactClassOnly) {
    Listener x;
    EventManager::AddListener(&x, &Listener::OnAny);
    EventManager::AddListener(&x, &Listener::OnCoin);
    EventManager::Broadcast(LGEventFloorUnlock(0, 1)); // no listeners: dropped
    EventManager::Broadcast(LGCoinChange(10, 0, 10));
    // Handed around as its base, the event still reaches its own class only.
    const GameEvent& asBase = LGCoinChange(12, 10, 2);
    // The static type here is GameEvent, yet OnCoin logs C2 and OnAny stays silent, so the lookup
    // follows the runtime class of the event.
    EventManager::Broadcast(asBase);
    EXPECT_EQ(x.log, "C10C2");
    EventManager::Broadcast(GameEvent{});
    EXPECT_EQ(x.log, "C10C2G");
}

TEST_F(EventManagerTest, ChangesDuringABroadcastCountFromTheNextOne) {
    Listener late;
    // A handler that removes itself and adds another.
    struct Remover {
        int calls = 0;
        Listener* late = nullptr;
        void OnUnlock(const LGEventFloorUnlock&) {
            ++calls;
            // The handler unregisters itself while it is being called, so the broadcast must not
            // depend on the live list staying unchanged.
            EventManager::RemoveListener(this, &Remover::OnUnlock);
            EventManager::AddListener(late, &Listener::OnUnlock);
        }
    } remover;
    remover.late = &late;
    Listener removedByOther;
    auto removeOther = EventManager::Handler<LGEventFloorUnlock>::Callable(
        [&](const LGEventFloorUnlock&) { EventManager::RemoveListener(&removedByOther, &Listener::OnUnlock); });

    // The order matters: removeOther has to run before removedByOther gets its turn, otherwise U1
    // would prove nothing about removal during a broadcast.
    EventManager::AddListener(&remover, &Remover::OnUnlock);
    EventManager::AddListener(removeOther);
    EventManager::AddListener(&removedByOther, &Listener::OnUnlock);

    EventManager::Broadcast(LGEventFloorUnlock(0, 1));
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(late.log, "");               // added during the broadcast
    EXPECT_EQ(removedByOther.log, "U1");   // removed during it, after lookup

    // Now both changes show: remover stays at one call, late gets its first event and
    // removedByOther gets no more.
    EventManager::Broadcast(LGEventFloorUnlock(0, 2));
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(late.log, "U2");
    EXPECT_EQ(removedByOther.log, "U1");
}

TEST_F(EventManagerTest, ClearFromInsideABroadcastLeavesItRunning) {
    Listener after;
    auto clearer = EventManager::Handler<LGEventFloorUnlock>::Callable(
        [](const LGEventFloorUnlock&) { EventManager::Clear(); });
    EventManager::AddListener(clearer);
    EventManager::AddListener(&after, &Listener::OnUnlock);
    EventManager::Broadcast(LGEventFloorUnlock(0, 9));
    // The handler after the clearing one still runs, while the chain itself is already gone.
    EXPECT_EQ(after.log, "U9");
    EXPECT_FALSE(EventManager::HasChain<LGEventFloorUnlock>());
}

TEST_F(EventManagerTest, AFailingHandlerEndsTheBroadcastAndLeavesTheBusUsable) {
    Listener later;
    bool fail = true;
    auto failing = EventManager::Handler<LGEventFloorUnlock>::Callable([&](const LGEventFloorUnlock&) {
        if (fail) throw std::runtime_error("handler failed");
    });
    EventManager::AddListener(failing);
    EventManager::AddListener(&later, &Listener::OnUnlock);
    // The exception passes through Broadcast to its caller, and handlers registered after the
    // failing one are not reached.
    EXPECT_THROW(EventManager::Broadcast(LGEventFloorUnlock(0, 1)), std::runtime_error);
    EXPECT_EQ(later.log, "");
    fail = false;
    // Both handlers are still registered after the throw, so the same chain runs to its end once
    // the first stops failing.
    EventManager::Broadcast(LGEventFloorUnlock(0, 2));
    EXPECT_EQ(later.log, "U2");
}

} // namespace
