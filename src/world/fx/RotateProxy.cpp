#include "world/fx/RotateProxy.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/render/Pictures.h"

#include <glm/gtc/quaternion.hpp>

void RotateProxy::Update() {
    // A spin is only ever looked at.
    if (!Engine::Pictures::Seen()) return;
    Engine::Transform* t = transform();
    const glm::vec3 step = speed * Engine::Time::deltaTime();
    // The Euler angles apply Y outermost and Z innermost, so a turn about
    // only one of those two is one quaternion product: the same rotation as
    // adding to the angle, without taking the rotation apart every frame.
    if (step.x == 0.0f && step.z == 0.0f) {
        t->localRotation(glm::angleAxis(glm::radians(step.y), glm::vec3(0, 1, 0)) * t->localRotation());
    } else if (step.x == 0.0f && step.y == 0.0f) {
        t->localRotation(t->localRotation() * glm::angleAxis(glm::radians(step.z), glm::vec3(0, 0, 1)));
    } else {
        t->localEulerAngles(t->localEulerAngles() + step);
    }
}
