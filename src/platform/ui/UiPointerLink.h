#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// Put on objects the event system remembers between frames (the pressed and
// the hovered control), so that it forgets them when they are destroyed.
class UiPointerLink final : public Component {
public:
    static void EnsureOn(GameObject& object);
    void OnDestroy() override;
};

} // namespace Engine
