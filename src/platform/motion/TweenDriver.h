#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class Scene;

// Moves the shared tween runner on once per frame from inside the scene's
// Update pass. It lives on a hidden root object that the first tween on a
// scene object creates, so games never have to place it.
class TweenDriver final : public Component {
public:
    static constexpr const char* kObjectName = "[Tweens]";

    // The driver of the scene, created when missing.
    static TweenDriver& EnsureIn(Scene& scene);

    void Update() override;
    void OnDestroy() override;

private:
    Scene* mScene = nullptr;
};

} // namespace Engine
