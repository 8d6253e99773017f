/*
 * Enrols a kinematic body in its scene's physics world while it is enabled, and on a step turns
 * pending move commands or the velocity into a transform change.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine {

void Rigidbody::OnEnable() {
    if (gameObject() && gameObject()->scene()) PhysicsWorld::EnsureIn(*gameObject()->scene()).AddBody(this);
}

void Rigidbody::OnDisable() {
    if (mWorld) mWorld->RemoveBody(this);
}

void Rigidbody::Step(float fixedDeltaSecs) {
    Transform* t = transform();
    // A position command replaces the velocity for this step; a rotation command alone leaves the
    // velocity running.
    if (mTargetPosition) {
        t->position(*mTargetPosition);
    } else if (velocity.x != 0.0f || velocity.y != 0.0f || velocity.z != 0.0f) {
        t->position(t->position() + velocity * fixedDeltaSecs);
    }
    if (mTargetRotation) t->rotation(*mTargetRotation);
    mTargetPosition.reset();
    mTargetRotation.reset();
}

} // namespace Engine
