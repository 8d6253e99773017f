/*
 * Keeps one interface root reachable through a static pointer, and uses its canvases to place
 * windows and to turn world positions into interface positions. Awake claims the pointer and
 * OnDestroy gives it up; SortWindow relies on Layer to choose the parent.
 */
#include "framework/ui/UIRootTwoD.h"

#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Tallow {

Engine::Canvas* UIRootTwoD::Layer(WindowType winType) const {
    switch (winType) {
    case WindowType::Normal: return normalCanvas;
    case WindowType::Modal: return modalCanvas;
    case WindowType::Coins: return coinCanvas;
    case WindowType::ModalUpCoins: return modelUpCoinCanvas;
    case WindowType::Tips: return tipCanvas;
    case WindowType::System: return systemCanvas;
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return nullptr;
}

void UIRootTwoD::SortWindow(Engine::Transform* winTransform, WindowType winType) {
    Engine::Canvas* layer = Layer(winType);
    // Either null leaves the window under its present parent.
    if (!winTransform || !layer) return;
    winTransform->SetParent(layer->transform(), false);
}

glm::vec3 UIRootTwoD::World2UIWorld(const glm::vec3& pos) const {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) {
        Engine::Log::Warning("World2UIWorld: no main camera");
        return glm::vec3(0.0f);
    }
    const glm::vec3 screen = cam->WorldToScreenPoint(pos);
    // Only the depth comes from the normal layer; the screen point's own z is dropped.
    const float planeZ = normalCanvas ? normalCanvas->transform()->position().z : 0.0f;
    return {screen.x, screen.y, planeZ};
}

void UIRootTwoD::Awake() {
    if (sInstance && sInstance != this) {
        Engine::Log::Info(" UIRoot2D Already Awaked !!! ");
        // Hidden at once; the object itself is freed at the frame end.
        gameObject()->SetActive(false);
        Engine::Destroy(gameObject());
        return;
    }
    sInstance = this;
}

// The root lives with its scene: a later scene's root takes over rather than
// meeting a freed one.
void UIRootTwoD::OnDestroy() {
    // A duplicate turned away by Awake is not sInstance, so its destruction leaves the live root
    // in place.
    if (sInstance == this) sInstance = nullptr;
}

} // namespace Tallow
