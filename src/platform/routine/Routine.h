#pragma once

#include "platform/routine/RoutineFramePool.h"

#include <coroutine>
#include <cstddef>
#include <exception>

namespace Engine {

struct RoutineState;

// The return type of a routine body:
//
//     Engine::Routine Blink(Engine::GameObject* go) {
//         for (;;) { go->SetActive(!go->activeSelf()); co_await Engine::WaitSeconds{0.5f}; }
//     }
//
// A Routine does nothing until it is handed to a host's StartRoutine, which
// runs it up to its first suspension. A Routine that is never started destroys
// its frame with it.
class Routine {
public:
    struct promise_type {
        // Set by the scheduler when the routine is started; the awaitables
        // record their wait in it.
        RoutineState* mState = nullptr;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys the frame once it sees it done.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // The game does not use exceptions; one escaping a routine is a bug.
        void unhandled_exception() noexcept { std::terminate(); }
        // Frames come from the pool: several start and end every frame.
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::Free(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            mHandle = other.mHandle;
            other.mHandle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }
    // Gives up ownership of the frame (to the scheduler).
    Handle Release() noexcept {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    void Reset() noexcept {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }

    Handle mHandle;
};

} // namespace Engine
