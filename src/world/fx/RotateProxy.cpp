#include "world/fx/RotateProxy.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

void RotateProxy::Update() {
    Engine::Transform* t = transform();
    t->localEulerAngles(t->localEulerAngles() + speed * Engine::Time::deltaTime());
}
