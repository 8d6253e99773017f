/*
 * Runs timed events from one static queue. Insert stamps an event with its due time and queues it;
 * Tick pops what is due and executes it. Afterwards the event is either still queued because it
 * rescheduled itself, dropped, or put back in the pool that New draws from.
 */
#include "framework/reactive/Simulation.h"

#include "framework/core/TypeName.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <utility>

namespace Tallow {

HeapQueue<Simulation::EventPtr> Simulation::eventQueue;
std::unordered_map<std::type_index, std::vector<Simulation::EventPtr>> Simulation::eventPools;

float Simulation::Now() { return Engine::Time::time(); }

void Simulation::Insert(EventPtr event, float tick) {
    event->tick = Now() + tick;
    eventQueue.Push(std::move(event));
}

std::shared_ptr<Simulation::Call> Simulation::ScheduleCall(float tick) {
    std::shared_ptr<Call> call = New<Call>();
    call->IsTriggered = false;
    Insert(call, tick);
    return call;
}

void Simulation::Reschedule(const EventPtr& event, float tick) {
    if (event) Insert(event, tick);
}

int Simulation::Tick() {
    const float now = Now();
    while (!eventQueue.IsEmpty() && now >= eventQueue.Peek()->tick) {
        EventPtr event = eventQueue.Pop();
        const float dueTime = event->tick;
        event->ExecuteEvent();
        // A later due time means the event rescheduled itself while running. If it was due at 5
        // and moved to 8, it is queued again, and Cleanup now would wipe a call's Action before
        // that run.
        if (event->tick > dueTime) continue;
        event->Cleanup();
        if (!event->ShouldCache) continue;
        auto pool = eventPools.find(std::type_index(typeid(*event)));
        if (pool == eventPools.end()) {
            Engine::Log::Error("No Pool for: {0}", TypeName(typeid(*event)));
            continue;
        }
        pool->second.push_back(std::move(event));
    }
    return static_cast<int>(eventQueue.Count());
}

void Simulation::Clear() { eventQueue.Clear(); }

void Simulation::Call::Execute() {
    if (Action) Action();
    IsTriggered = true;
}

void Simulation::Call::Cleanup() {
    // Releases whatever the action captured. IsTriggered is left alone so a holder can still read
    // it; ScheduleCall resets it.
    Action = nullptr;
    IsCanceled = false;
}

} // namespace Tallow
