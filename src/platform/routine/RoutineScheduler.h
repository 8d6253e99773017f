#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;

// Runs the routines of one scene. The frame loop calls ResumeAfterUpdate and
// ResumeEndOfFrame; routines resume in the order they were started.
//
// A routine is never destroyed while it is executing: stopping it from inside
// (itself, or by deactivating its host) takes effect at its next suspension.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first suspension; one that never suspends has
    // finished when this returns. The host may be null (a routine of no object).
    RoutineHandle Start(Routine routine, Component* host);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* host);
    void StopEverything();

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Routines started and not yet ended.
    size_t RunningCount() const;

    // Used by the awaitables.
    void Suspend(RoutineState& state, RoutineWait wait);

    // The scene counts its objects held by themselves: while none is, no
    // routine has a held frame to wait out, and the pass does not ask.
    void HeldObjectsChanged(int delta) { mHeldObjects += delta; }

private:
    // The list owns every state until it is compacted, which never happens
    // during a pass: a reference stays good while the routine runs.
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void ResumeWaitersOf(const RoutineState& finished);
    bool IsReady(const RoutineState& state, int64_t frame) const;
    // A routine whose host stands in a held subtree waits out the frame.
    bool IsHeld(const RoutineState& state) const;
    static void HoldFrame(RoutineState& state);
    // Frees the ended routines once they are as many as the rest (or
    // always, when forced), so that an end costs no pass over the list.
    void Compact(bool force = false);
    // The wait is over (resumed or finished).
    void LeaveWait(RoutineState& state);

    // In start order. Ended routines stay until Compact frees them.
    std::vector<std::shared_ptr<RoutineState>> mRoutines;
    uint64_t mSerial = 0;
    uint64_t mStarted = 0;
    // Routines waiting for the end of the frame: most frames have none, and
    // then there is no pass over the list.
    int mEndOfFrameWaiting = 0;
    // Ended routines still in the list.
    size_t mDoneCount = 0;
    int mPassDepth = 0;
    int mHeldObjects = 0;
};

} // namespace Engine
