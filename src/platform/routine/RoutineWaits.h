#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

#include <functional>

namespace Engine {

// What a routine may co_await. Every wait resumes in a later frame (after the
// frame's Update calls), except EndOfFrame, which resumes after this frame's
// LateUpdate, and waiting for a routine, which resumes as soon as that routine
// ends.

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Game seconds: follows the time scale, stands still at scale 0.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Real seconds: ignores the time scale.
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// `while (sum < limit) { co_await NextFrame{}; sum += Time::deltaTime(); }`
// without resuming the routine on every frame: from the next frame on, each
// frame the routine would have resumed in adds its scaled delta to *sum, and
// the routine resumes in the first of them that brings *sum up to limit.
// The sum is the same float, added in the same order, as that loop's.
struct WaitFrameTimeSum {
    float* sum = nullptr;
    float limit = 0.0f;
    bool await_ready() const noexcept { return !sum || !(*sum < limit); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// `co_await handle`: resumes when that routine ends, by finishing or by being
// stopped. An empty or finished handle does not suspend.
struct RoutineHandleAwaiter {
    RoutineHandle handle;
    bool await_ready() const noexcept { return handle.IsDone(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// `co_await Child()`: starts Child on the same host and resumes when it ends.
// The child is stopped when the parent is.
struct SubRoutineAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline RoutineHandleAwaiter operator co_await(RoutineHandle handle) noexcept { return {std::move(handle)}; }
inline SubRoutineAwaiter operator co_await(Routine&& routine) noexcept { return {std::move(routine)}; }

} // namespace Engine
