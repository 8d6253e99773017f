/*
 * Keeps one link per object and, when it is destroyed, kills the tweens targeted at that same
 * GameObject pointer.
 */
#include "platform/motion/TweenLink.h"

#include "platform/motion/TweenRunner.h"
#include "platform/scene/GameObject.h"

namespace Engine {

TweenLink& TweenLink::EnsureOn(GameObject& object) {
    if (auto* link = object.GetComponent<TweenLink>()) return *link;
    return *object.AddComponent<TweenLink>();
}

void TweenLink::OnDestroy() {
    if (gameObject()) TweenRunner::Instance().KillTarget(gameObject(), false);
}

} // namespace Engine
