#pragma once

#include "framework/singleton/KySceneSingleton.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

#include <functional>
#include <string>
#include <vector>

namespace Tallow {

// The shared host of routines that must outlive the windows and scene objects
// that start them, and of calls deferred to the next frame or to the end of
// the current one.
//
// Routines do not carry exceptions: a queued call that throws terminates the
// game, so there is nothing to catch here; the game's calls report failures
// through the log instead.
class CoDelegator : public KySceneSingleton<CoDelegator> {
public:
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    // Started under a name, so that StopRoutineEx(name) can find it.
    static Engine::RoutineHandle StartRoutine(std::string name, Engine::Routine routine);

    static void StopRoutineEx(const Engine::RoutineHandle& handle);
    // Stops every running routine started under this name.
    static void StopRoutineEx(const std::string& name);

    // Runs the action on the next frame. All actions queued within a frame
    // run in queue order through one routine.
    static void NextTickCall(std::function<void()> action);
    // The same, at the end of the current frame (after LateUpdate).
    static void WaitForEndCall(std::function<void()> action);

    static inline std::vector<std::function<void()>> mNextTickCalls;
    static inline Engine::RoutineHandle mNextTickRoutine;
    static inline std::vector<std::function<void()>> mWaitForEndCalls;
    static inline Engine::RoutineHandle mWaitForEndRoutine;

private:
    struct Named {
        std::string mName;
        Engine::RoutineHandle mHandle;
    };

    static Engine::Routine RunNextTick();
    static Engine::Routine RunWaitForEnd();
    static void RunQueue(std::vector<std::function<void()>>& queue);
    static void ForgetFinished();

    static inline std::vector<Named> sNamed;
};

} // namespace Tallow
