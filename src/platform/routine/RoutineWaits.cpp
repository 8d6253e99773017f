/*
 * Turns each co_await into an entry in the scheduler's book-keeping. The state is found through
 * the coroutine's promise, Suspend records the kind of wait, and the data for that kind (a wake
 * time, a sum, a predicate or an awaited routine) is stored next to it. Waiting for a routine also
 * marks the awaited state, so that its end can find the waiters.
 */
#include "platform/routine/RoutineWaits.h"

#include "platform/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineState.h"

#include <algorithm>

namespace Engine {

namespace {

// The body only runs once started, so the state is always there.
RoutineState& StateOf(Routine::Handle h) { return *h.promise().mState; }

// Keeps the earliest start order and counts the waits: waiters of order 7 and then 4 leave a count
// of 2 and a first order of 4.
void NoteWaiter(RoutineState& awaited, const RoutineState& waiter) {
    awaited.mAwaitedByAny = true;
    ++awaited.mAwaitCount;
    awaited.mFirstWaiterOrder = std::min(awaited.mFirstWaiterOrder, waiter.mOrder);
}

} // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::EndOfFrame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::SecondsScaled);
    // An absolute time on the scaled clock: 2.5 seconds awaited at 10.0 wake at 12.5.
    s.mWakeTime = Time::timeAsDouble() + static_cast<double>(seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::SecondsRealtime);
    s.mWakeTime = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
}

void WaitFrameTimeSum::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::FrameTimeSum);
    s.mSum = sum;
    s.mSumLimit = limit;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::Until);
    s.mPredicate = std::move(predicate);
}

void RoutineHandleAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = StateOf(h);
    s.mScheduler->Suspend(s, RoutineWait::Routine);
    s.mAwaited = handle.state();
    if (s.mAwaited) NoteWaiter(*s.mAwaited, s);
}

// The child runs inside Start while the parent is not yet suspended. Returning false continues the
// parent at once, so no wait may be recorded on that path.
bool SubRoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = StateOf(h);
    RoutineHandle child = s.mScheduler->Start(std::move(routine), s.mHost);
    if (!child || child.IsDone()) return false; // finished at once: carry on
    s.mScheduler->Suspend(s, RoutineWait::Routine);
    s.mAwaited = child.state();
    NoteWaiter(*s.mAwaited, s);
    s.mSubRoutine = child.state();
    return true;
}

} // namespace Engine
