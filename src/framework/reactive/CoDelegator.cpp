#include "framework/reactive/CoDelegator.h"

#include "platform/routine/RoutineWaits.h"

#include <algorithm>
#include <utility>

namespace Tallow {

Engine::RoutineHandle CoDelegator::StartRoutine(Engine::Routine routine) {
    return Instance()->Engine::Component::StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoDelegator::StartRoutine(std::string name, Engine::Routine routine) {
    ForgetFinished();
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsRunning()) sNamed.push_back({std::move(name), handle});
    return handle;
}

void CoDelegator::StopRoutineEx(const Engine::RoutineHandle& handle) {
    if (!handle || !HasInstance()) return;
    Instance()->StopRoutine(handle);
}

void CoDelegator::StopRoutineEx(const std::string& name) {
    ForgetFinished();
    std::vector<Named> matching;
    for (const Named& named : sNamed)
        if (named.mName == name) matching.push_back(named);
    for (const Named& named : matching) StopRoutineEx(named.mHandle);
    ForgetFinished();
}

void CoDelegator::ForgetFinished() {
    sNamed.erase(std::remove_if(sNamed.begin(), sNamed.end(), [](const Named& n) { return !n.mHandle.IsRunning(); }),
                 sNamed.end());
}

// The queue is taken before it runs: an action queued by a queued action goes
// to a fresh queue for the following frame instead of being lost.
void CoDelegator::RunQueue(std::vector<std::function<void()>>& queue) {
    std::vector<std::function<void()>> calls = std::move(queue);
    queue.clear();
    for (const auto& call : calls)
        if (call) call();
}

Engine::Routine CoDelegator::RunNextTick() {
    co_await Engine::NextFrame{};
    mNextTickRoutine = {};
    RunQueue(mNextTickCalls);
}

Engine::Routine CoDelegator::RunWaitForEnd() {
    co_await Engine::EndOfFrame{};
    mWaitForEndRoutine = {};
    RunQueue(mWaitForEndCalls);
}

void CoDelegator::NextTickCall(std::function<void()> action) {
    mNextTickCalls.push_back(std::move(action));
    // A pending routine may have been stopped with its host (scene cleared);
    // the queued calls then wait for a new one.
    if (!mNextTickRoutine.IsRunning()) mNextTickRoutine = StartRoutine(RunNextTick());
}

void CoDelegator::WaitForEndCall(std::function<void()> action) {
    mWaitForEndCalls.push_back(std::move(action));
    if (!mWaitForEndRoutine.IsRunning()) mWaitForEndRoutine = StartRoutine(RunWaitForEnd());
}

} // namespace Tallow
