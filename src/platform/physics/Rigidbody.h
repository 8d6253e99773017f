#pragma once

#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace Engine {

class PhysicsWorld;

// A kinematic body: it never reacts to forces or contacts, it goes where it is
// told. MovePosition / MoveRotation take effect at the next physics step, so
// the overlap tests of that step see the new placement; a velocity moves the
// body by velocity x fixed step on every step without a move command. The
// colliders on its object and below count as moving volumes.
class Rigidbody final : public Component {
public:
    glm::vec3 velocity{0.0f};

    void MovePosition(const glm::vec3& worldPosition) { mTargetPosition = worldPosition; }
    void MoveRotation(const glm::quat& worldRotation) { mTargetRotation = worldRotation; }
    bool HasPendingMove() const { return mTargetPosition.has_value() || mTargetRotation.has_value(); }

    void OnEnable() override;
    void OnDisable() override;

    // Applies the pending commands; called by the physics step.
    void Step(float fixedDeltaSecs);

private:
    friend class PhysicsWorld;

    PhysicsWorld* mWorld = nullptr;
    std::optional<glm::vec3> mTargetPosition;
    std::optional<glm::quat> mTargetRotation;
};

} // namespace Engine
