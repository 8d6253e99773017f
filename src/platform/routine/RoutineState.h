#pragma once

#include "platform/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Component;
class RoutineScheduler;

enum class RoutineWait { None, NextFrame, EndOfFrame, SecondsScaled, SecondsRealtime, FrameTimeSum, Until, Routine };

// The scheduler's book-keeping for one started routine. Handles share it, so a
// handle stays safe to query after the routine (or the whole scene) is gone.
struct RoutineState {
    Routine::Handle mHandle;
    RoutineScheduler* mScheduler = nullptr;
    // Non-owning; the scheduler stops the routine before the host goes away.
    Component* mHost = nullptr;

    // Its place in the start order; the scheduler's list is sorted by it.
    uint64_t mOrder = 0;
    RoutineWait mWait = RoutineWait::None;
    int64_t mSuspendFrame = 0;
    uint64_t mSuspendSerial = 0;
    double mWakeTime = 0.0;
    // FrameTimeSum: the routine's own sum, grown by each frame's delta while
    // it waits, and the mark it waits for.
    float* mSum = nullptr;
    float mSumLimit = 0.0f;
    std::function<bool()> mPredicate;
    std::shared_ptr<RoutineState> mAwaited;
    // A routine awaited as `co_await Child()` belongs to its parent and is
    // stopped with it.
    std::shared_ptr<RoutineState> mSubRoutine;

    // Set once another routine waits for this one: when it ends, only then
    // is there anybody to hand control to.
    bool mAwaitedByAny = false;
    // How many waits for this one were ever begun: once that many waiters
    // are resumed, the rest of the list holds none (a parent comes before
    // its sub-routine, so its end hands over without a pass over all).
    int mAwaitCount = 0;
    // The earliest start among the routines that ever waited for this one:
    // none before it in the list can be a waiter.
    uint64_t mFirstWaiterOrder = UINT64_MAX;
    bool mRunning = false;
    bool mStopRequested = false;
    bool mDone = false;
};

} // namespace Engine
