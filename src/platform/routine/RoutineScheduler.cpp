#include "platform/routine/RoutineScheduler.h"

#include "platform/Time.h"
#include "platform/routine/RoutineFramePool.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Engine {

bool RoutineHandle::IsRunning() const { return mState && !mState->mDone; }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host) {
    if (!routine.valid()) return {};
    auto state = std::allocate_shared<RoutineState>(RoutineFramePool::Allocator<RoutineState>());
    state->mHandle = routine.Release();
    state->mScheduler = this;
    state->mHost = host;
    state->mOrder = ++mStarted;
    state->mHandle.promise().mState = state.get();
    if (host) ++host->mRoutineCount;
    mRoutines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    RoutineState* state = handle.state().get();
    if (!state || state->mDone || state->mScheduler != this) return;
    if (state->mRunning) {
        state->mStopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(Component* host) {
    if (!host || host->mRoutineCount == 0) return;
    // Finishing may stop sub-routines, which never appends; indices stay valid.
    for (size_t i = 0; i < mRoutines.size(); ++i) {
        RoutineState& s = *mRoutines[i];
        if (s.mDone || s.mHost != host) continue;
        if (s.mRunning) {
            // It ends at its next suspension; by then the host may be gone.
            s.mStopRequested = true;
            --host->mRoutineCount;
            s.mHost = nullptr;
        } else {
            Finish(s);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < mRoutines.size(); ++i) {
        RoutineState& s = *mRoutines[i];
        if (s.mDone) continue;
        if (s.mRunning) s.mStopRequested = true;
        else Finish(s);
    }
    if (mPassDepth == 0) Compact(true);
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(mRoutines.begin(), mRoutines.end(), [](const auto& s) { return !s->mDone; }));
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWait wait) {
    LeaveWait(state);
    if (wait == RoutineWait::EndOfFrame) ++mEndOfFrameWaiting;
    state.mWait = wait;
    state.mSuspendFrame = Time::frameCount();
    state.mSuspendSerial = ++mSerial;
}

void RoutineScheduler::Resume(RoutineState& s) {
    ++mPassDepth;
    LeaveWait(s);
    s.mPredicate = nullptr;
    s.mAwaited.reset();
    if (s.mSubRoutine && s.mSubRoutine->mDone) s.mSubRoutine.reset();
    s.mRunning = true;
    s.mHandle.resume();
    s.mRunning = false;
    const bool ended = s.mHandle.done();
    if (ended || s.mStopRequested) Finish(s);
    // A routine that ended by itself hands control straight to whoever waits
    // for it, so a chain of sub-routines costs no extra frames.
    if (ended) ResumeWaitersOf(s);
    --mPassDepth;
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.mDone) return;
    s.mDone = true;
    ++mDoneCount;
    LeaveWait(s);
    s.mPredicate = nullptr;
    s.mAwaited.reset();
    if (s.mHost) --s.mHost->mRoutineCount;
    // Destroying the frame runs the destructors of the routine's locals.
    Routine::Handle h = s.mHandle;
    s.mHandle = {};
    if (h) h.destroy();
    if (auto sub = std::move(s.mSubRoutine)) {
        if (!sub->mDone) {
            if (sub->mRunning) sub->mStopRequested = true;
            else Finish(*sub);
        }
    }
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& finished) {
    if (!finished.mAwaitedByAny) return;
    int found = 0;
    // The list is in start order, and no routine started before the first
    // waiter ever waited for this one.
    const auto first = std::lower_bound(mRoutines.begin(), mRoutines.end(), finished.mFirstWaiterOrder,
                                        [](const auto& s, uint64_t order) { return s->mOrder < order; });
    for (size_t i = static_cast<size_t>(first - mRoutines.begin()); i < mRoutines.size() && found < finished.mAwaitCount;
         ++i) {
        const RoutineState& candidate = *mRoutines[i];
        if (candidate.mDone || candidate.mRunning || candidate.mWait != RoutineWait::Routine) continue;
        if (candidate.mAwaited.get() != &finished) continue;
        ++found;
        // By reference: the resumed routine may start others and move the list.
        Resume(*mRoutines[i]);
    }
}

bool RoutineScheduler::IsReady(const RoutineState& s, int64_t frame) const {
    switch (s.mWait) {
    case RoutineWait::None:
    case RoutineWait::EndOfFrame:
    // The pass adds the frame's delta itself before it asks.
    case RoutineWait::FrameTimeSum: return false;
    case RoutineWait::NextFrame: return frame > s.mSuspendFrame;
    case RoutineWait::SecondsScaled: return frame > s.mSuspendFrame && Time::timeAsDouble() >= s.mWakeTime;
    case RoutineWait::SecondsRealtime:
        return frame > s.mSuspendFrame && Time::unscaledTimeAsDouble() >= s.mWakeTime;
    case RoutineWait::Until: return frame > s.mSuspendFrame && (!s.mPredicate || s.mPredicate());
    case RoutineWait::Routine: return !s.mAwaited || s.mAwaited->mDone;
    }
    return false;
}

bool RoutineScheduler::IsHeld(const RoutineState& s) const {
    // With no object held, none is.
    return mHeldObjects > 0 && s.mHost && s.mHost->gameObject() && s.mHost->gameObject()->heldInHierarchy();
}

void RoutineScheduler::HoldFrame(RoutineState& s) {
    // The held frame does not count towards a wait in seconds.
    if (s.mWait == RoutineWait::SecondsScaled) s.mWakeTime += Time::deltaTime();
    else if (s.mWait == RoutineWait::SecondsRealtime) s.mWakeTime += Time::unscaledDeltaTime();
}

void RoutineScheduler::ResumeAfterUpdate() {
    const int64_t frame = Time::frameCount();
    ++mPassDepth;
    // Routines started during the pass have already run up to their first wait.
    const size_t count = mRoutines.size();
    for (size_t i = 0; i < count; ++i) {
        // By reference: the list keeps the state alive through the pass, and
        // the routine may start others (moving the list) or stop itself.
        RoutineState& waiting = *mRoutines[i];
        if (waiting.mDone || waiting.mRunning) continue;
        // Most routines of a busy frame are due in it (a glide resumed every
        // frame, a text's life counted), so each is asked right here rather
        // than through IsReady. A held one goes on later, and its timed wait
        // does not count the held time.
        switch (waiting.mWait) {
        case RoutineWait::None:
        case RoutineWait::EndOfFrame: continue;
        case RoutineWait::NextFrame:
            if (frame <= waiting.mSuspendFrame || IsHeld(waiting)) continue;
            break;
        case RoutineWait::FrameTimeSum:
            if (frame <= waiting.mSuspendFrame || IsHeld(waiting)) continue;
            // The frame the routine would have resumed in to add it.
            *waiting.mSum += Time::deltaTime();
            if (*waiting.mSum < waiting.mSumLimit) continue;
            break;
        case RoutineWait::Routine:
            if ((waiting.mAwaited && !waiting.mAwaited->mDone) || IsHeld(waiting)) continue;
            break;
        case RoutineWait::SecondsScaled:
        case RoutineWait::SecondsRealtime:
            if (IsHeld(waiting)) {
                HoldFrame(waiting);
                continue;
            }
            if (!IsReady(waiting, frame)) continue;
            break;
        case RoutineWait::Until:
            // The predicate may start routines or stop this one.
            if (IsHeld(waiting) || !IsReady(waiting, frame) || waiting.mDone) continue;
            break;
        }
        Resume(waiting);
    }
    --mPassDepth;
    if (mPassDepth == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Only routines that were waiting before the pass began, so one that waits
    // for the end of frame again resumes at the end of the next frame.
    if (mEndOfFrameWaiting == 0) {
        if (mPassDepth == 0) Compact();
        return;
    }
    const uint64_t passSerial = mSerial;
    ++mPassDepth;
    const size_t count = mRoutines.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineState& waiting = *mRoutines[i];
        if (waiting.mDone || waiting.mRunning || waiting.mWait != RoutineWait::EndOfFrame || IsHeld(waiting)) continue;
        if (waiting.mSuspendSerial > passSerial) continue;
        Resume(*mRoutines[i]);
    }
    --mPassDepth;
    if (mPassDepth == 0) Compact();
}

void RoutineScheduler::Compact(bool force) {
    if (mDoneCount == 0 || (!force && mDoneCount * 2 < mRoutines.size())) return;
    std::erase_if(mRoutines, [](const auto& s) { return s->mDone; });
    mDoneCount = 0;
}

void RoutineScheduler::LeaveWait(RoutineState& s) {
    if (s.mWait == RoutineWait::EndOfFrame) --mEndOfFrameWaiting;
    s.mWait = RoutineWait::None;
}

} // namespace Engine
