#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// Ties tweens to a scene object: when the object is destroyed its tweens are
// killed without completing, so no callback ever reaches a freed view.
class TweenLink final : public Component {
public:
    static TweenLink& EnsureOn(GameObject& object);
    void OnDestroy() override;
};

} // namespace Engine
