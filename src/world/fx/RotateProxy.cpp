#include "world/fx/RotateProxy.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/render/Pictures.h"

#include <cstring>

namespace {

// The very same step, down to the sign of a zero.
bool SameStep(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }

} // namespace

void RotateProxy::Update() {
    // A spin is only ever looked at.
    if (!Engine::Pictures::Seen()) return;
    Engine::Transform* t = transform();
    const glm::vec3 step = speed * Engine::Time::deltaTime();
    // The Euler angles apply Y outermost and Z innermost, so a turn about
    // only one of those two is one quaternion product: the same rotation as
    // adding to the angle, without taking the rotation apart every frame.
    if (step.x == 0.0f && step.z == 0.0f) {
        if (!SameStep(step, mTurnStep)) {
            mTurn = glm::angleAxis(glm::radians(step.y), glm::vec3(0, 1, 0));
            mTurnStep = step;
        }
        t->localRotation(mTurn * t->localRotation());
    } else if (step.x == 0.0f && step.y == 0.0f) {
        if (!SameStep(step, mTurnStep)) {
            mTurn = glm::angleAxis(glm::radians(step.z), glm::vec3(0, 0, 1));
            mTurnStep = step;
        }
        t->localRotation(t->localRotation() * mTurn);
    } else {
        t->localEulerAngles(t->localEulerAngles() + step);
    }
}
