#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec3.hpp>

namespace Engine {

// A rectangle of the interface that shows the 3D shapes under it (a product
// on a podium, say) lit as the scene is, through a small camera of its own
// that looks at the stage's origin. Shapes under a stage sit on the interface
// layer, which the world camera leaves out; the stage's own rotation and
// every transform below it are the model's.
class UiModelStage final : public Graphic {
public:
    // The interface layer: drawn by the stage cameras, never by the world's.
    static constexpr int kLayer = 5;

    // World units seen from the bottom to the top of the rectangle.
    float viewHeight = 4.0f;
    // The point looked at, in the stage's space.
    glm::vec3 lookAt{0.0f, 1.0f, 0.0f};
    // How far above the horizontal the camera looks down, degrees.
    float pitchDeg = 12.0f;

    UiModelStage() { raycastTarget = false; }

    void Emit(UiDrawList& list, const UiDrawContext& ctx) const override;
};

} // namespace Engine
