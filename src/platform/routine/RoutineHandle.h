#pragma once

#include <memory>

namespace Engine {

struct RoutineState;

// Refers to a started routine: to stop it or to wait for it. Empty when the
// start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : mState(std::move(state)) {}

    explicit operator bool() const { return static_cast<bool>(mState); }
    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    bool operator==(const RoutineHandle& other) const { return mState == other.mState; }

    const std::shared_ptr<RoutineState>& state() const { return mState; }

private:
    std::shared_ptr<RoutineState> mState;
};

} // namespace Engine
