#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Animator;
}

// A machine on a conveyor path; a product passing its "Equip" volume earns.
class CheckPoint final : public Engine::Component {
public:
    Engine::Animator* mAnim = nullptr; // optional

    void PlayTrigger(float speed);
};
