#pragma once

#include "framework/core/TypeName.h"
#include "framework/reactive/HeapQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Tallow {

// Calls scheduled at a game time, run by Tick() once per frame from the
// launcher. "Now" is the engine's game time as of the start of the frame.
//
// Events are shared objects: the queue, the pools and any caller that keeps
// the returned pointer (to cancel a call, or to read IsTriggered) share them,
// so a finished event can never be used after it was freed.
//
// Nothing here catches. An event that throws ends the Tick: the throw reaches
// the launcher, the event is lost (already out of the queue, never cleaned up
// or pooled) and the events after it stay queued for the next Tick.
class Simulation {
public:
    // Event<> is the abstract base of all scheduled events; Event<T> adds the
    // per-class OnExecute hook for a concrete event class T.
    template <typename T = void>
    class Event;
    class Call;

    using EventPtr = std::shared_ptr<Event<>>;

    // A recycled T from its class's pool, else a new one. The first request
    // for a class creates its pool.
    template <typename T>
    static std::shared_ptr<T> New();

    template <typename T>
    static std::shared_ptr<T> Schedule(float tick);

    // The caller sets Action on the returned call.
    static std::shared_ptr<Call> ScheduleCall(float tick);

    // Inserts the event again, due now + tick. An event rescheduling itself
    // while it runs is neither cleaned up nor pooled after that run.
    static void Reschedule(const EventPtr& event, float tick);

    // Runs every event due by now, including those scheduled while this runs
    // with a due time not after now. Returns the number still queued.
    static int Tick();

    // Empties the queue; the pools remain.
    static void Clear();

    static int Count() { return static_cast<int>(eventQueue.Count()); }

private:
    static float Now();
    static void Insert(EventPtr event, float tick);

    static HeapQueue<EventPtr> eventQueue;
    static std::unordered_map<std::type_index, std::vector<EventPtr>> eventPools;
};

template <>
class Simulation::Event<void> {
public:
    virtual ~Event() = default;

    // Slot order: CompareTo, Execute, Precondition, ExecuteEvent, Cleanup.
    virtual int CompareTo(const Event& other) const {
        if (tick < other.tick) return -1;
        if (tick > other.tick) return 1;
        return 0;
    }
    virtual void Execute() = 0;
    virtual bool Precondition() { return true; }
    virtual void ExecuteEvent() {
        if (Precondition()) Execute();
    }
    virtual void Cleanup() {}

    float tick = 0.0f; // due time, seconds of game time
    // Set by subclasses whose objects go back to their class's pool after
    // they have run.
    bool ShouldCache = false;
};

template <typename T>
class Simulation::Event : public Simulation::Event<void> {
public:
    // Called after every execution of any event of class T.
    static inline std::function<void(T&)> OnExecute;

    void ExecuteEvent() override {
        if (!Precondition()) return;
        Execute();
        if (OnExecute) OnExecute(static_cast<T&>(*this));
    }
};

class Simulation::Call : public Simulation::Event<Simulation::Call> {
public:
    void Cancel() { IsCanceled = true; }

    void Execute() override;
    bool Precondition() override { return !IsCanceled; }
    void Cleanup() override;

    std::function<void()> Action;
    bool IsCanceled = false;
    bool IsTriggered = false;
};

template <typename T>
std::shared_ptr<T> Simulation::New() {
    static_assert(std::is_base_of_v<Event<>, T>, "scheduled events derive from Simulation::Event<T>");
    auto& pool = eventPools[std::type_index(typeid(T))];
    if (!pool.empty()) {
        EventPtr recycled = std::move(pool.back());
        pool.pop_back();
        return std::static_pointer_cast<T>(recycled);
    }
    return std::make_shared<T>();
}

template <typename T>
std::shared_ptr<T> Simulation::Schedule(float tick) {
    std::shared_ptr<T> event = New<T>();
    Insert(event, tick);
    return event;
}

} // namespace Tallow
