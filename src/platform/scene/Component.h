#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineWaits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Collider;
class GameObject;
class Transform;

// A behaviour attached to a game object. The scene calls the virtual hooks:
//   Awake      once, when the object is first active in the hierarchy;
//   OnEnable   each time it becomes active and enabled;
//   Start      once, before its first Update;
//   FixedUpdate, Update, LateUpdate  every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (also on destroy);
//   OnDestroy  once, when it is freed (only if it was awoken).
// Components are owned by their object; pointers to them are non-owning and
// stay valid until the frame end after Destroy.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return mGameObject; }
    // Kept here rather than read through the object: movers ask for it
    // several times per component per frame.
    Transform* transform() const { return mTransform; }
    // The owning object's name.
    const std::string& name() const;

    bool enabled() const { return mEnabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const;
    // The registered type name, else the demangled class name.
    std::string TypeName() const;

    // Routines hosted here stop when the component is destroyed or its object
    // stops being active in the hierarchy (disabling the component alone does
    // not stop them). Starting one on an inactive object is refused with a
    // warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override one of these is no longer called for it
    // after the first time (see Component.cpp).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    // Like the per-frame calls, a class without its own is not called again.
    virtual void OnTriggerStay(Collider* /*other*/) { mWantsTriggerStay = false; }
    virtual void OnTriggerExit(Collider* /*other*/) {}

    bool HasStarted() const { return mStarted; }

protected:
    // For an Update with nothing to do until something happens (a follower
    // without a path, a burst without sparks): the component leaves the
    // Update list instead of being called to return at once. Wake puts it
    // back at its place in hierarchy order at once, so one woken while the
    // frame's updates run is still called this frame when its turn has not
    // passed, exactly as if it had never left. Only for an Update that does
    // nothing while asleep.
    void SleepUpdate();
    void WakeUpdate();
    bool UpdateAsleep() const { return (mAsleep & kUpdate) != 0; }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class PhysicsWorld;

    // Fires OnEnable / OnDisable when "live" (awoken, enabled, active in
    // hierarchy, not destroyed) changes, so each change is reported once.
    void RefreshLive();
    void AwakeIfNeeded();

    enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    void DropCallback(Callback callback);
    bool Wants(Callback callback) const { return (mCallbacks & ~mAsleep & callback) != 0; }
    // Keeps the objects' counts of per-frame components up to date.
    void Recount();

    GameObject* mGameObject = nullptr;
    Transform* mTransform = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLive = false;
    bool mDestroyed = false;
    bool mStartQueued = false;
    bool mDestroyCalled = false;
    int mRoutineCount = 0;
    // The per-frame calls this component's class overrides, as far as known.
    uint8_t mCallbacks = kFixedUpdate | kUpdate | kLateUpdate;
    // The calls it does not want for now (SleepUpdate); it stays counted.
    uint8_t mAsleep = 0;
    // The scene's list generation this component was placed into its
    // Update list in, 0 while it is not there.
    uint32_t mUpdateListed = 0;
    // The scene's insert round it was queued to be placed in (see
    // Scene::QueueLiveInsert).
    uint32_t mQueuedRound = 0;
    // Live, started and with some per-frame call: counted by its objects.
    bool mCounted = false;
    // Cleared by the base OnTriggerStay: the physics step then skips it for
    // the stays, which every touching pair reports on every step.
    bool mWantsTriggerStay = true;
    // Set while the scene places it into its per-frame lists.
    bool mInsertPending = false;
};

} // namespace Engine
