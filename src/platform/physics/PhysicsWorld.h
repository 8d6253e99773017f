#pragma once

#include "platform/physics/TriggerWorld.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

// The trigger physics of one scene. It lives on a hidden root object, created
// by the first collider, and runs once per fixed step from the scene's
// fixed-step hook: apply body commands, refresh volumes, find contacts, then
// call OnTriggerEnter / Stay / Exit on the live components of both objects
// (the first collider's object, then the other's), in the order of
// TriggerWorld's reports. A handler may destroy or disable anything; a side
// that is gone by its turn is skipped.
class PhysicsWorld final : public Component {
public:
    static constexpr const char* kObjectName = "[Physics]";

    static PhysicsWorld& EnsureIn(Scene& scene);

    void Step();
    const TriggerWorld& Triggers() const { return mTriggers; }
    size_t ColliderCount() const { return mColliders.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void Dispatch(Collider* self, Collider* other, ContactPhase phase);
    // A handler may be called: the component's own liveness, read directly
    // (the object's is checked by the caller).
    static bool IsCallable(const Component& c, const GameObject& object);
    void MarkBodiesStale(Rigidbody* body);
    void RefreshBodies();

    Scene* mScene = nullptr;
    int mHook = 0;
    TriggerWorld mTriggers;
    std::vector<Collider*> mColliders;       // registration order
    std::vector<Collider*> mByVolume;        // by volume id
    std::vector<Rigidbody*> mBodies;
    // Per-step scratch, kept so that a step allocates nothing.
    std::vector<TriggerWorld::Contact> mDispatching;
    // Some collider's body may have changed since the last step.
    bool mBodiesDirty = false;
};

} // namespace Engine
