#pragma once

#include "framework/ui/WindowType.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class Canvas;
class Transform;
} // namespace Engine

namespace Tallow {

// The 2D interface root of a scene: six layer canvases, one per window type,
// and the camera that shows them. The first root created is the one; a
// second destroys itself.
class UIRootTwoD final : public Engine::Component {
public:
    Engine::Canvas* normalCanvas = nullptr;
    Engine::Canvas* modalCanvas = nullptr;
    Engine::Canvas* coinCanvas = nullptr;
    Engine::Canvas* modelUpCoinCanvas = nullptr;
    Engine::Canvas* tipCanvas = nullptr;
    Engine::Canvas* systemCanvas = nullptr;
    Engine::Camera* UICamera = nullptr;

    static UIRootTwoD* Instance() { return sInstance; }

    // The layer canvas of a window type; null outside 0..5.
    Engine::Canvas* Layer(WindowType winType) const;
    // Re-parents under the layer, keeping local position, rotation and scale.
    void SortWindow(Engine::Transform* winTransform, WindowType winType);
    // A world position of the game scene to a world position on the
    // interface: the main camera's screen point, which on the overlay layers
    // is the interface's own world position (pixels from the bottom-left).
    glm::vec3 World2UIWorld(const glm::vec3& pos) const;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline UIRootTwoD* sInstance = nullptr;
};

} // namespace Tallow
