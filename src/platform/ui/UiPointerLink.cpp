/*
 * Makes the event system forget an object when its link is destroyed; EnsureOn can be repeated
 * without adding a second link.
 */
#include "platform/ui/UiPointerLink.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

void UiPointerLink::EnsureOn(GameObject& object) {
    if (!object.GetComponent<UiPointerLink>()) object.AddComponent<UiPointerLink>();
}

void UiPointerLink::OnDestroy() { EventSystem::Instance().Forget(gameObject()); }

} // namespace Engine
