#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;

// Moves its content inside its viewport by dragging, with inertia after the
// drag. The content is kept inside the viewport (its top-left corner when it
// is smaller). Runs on real time so lists scroll while the game is paused.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // null: this object's own rect
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the speed left after one second of coasting.
    float decelerationRate = 0.135f;

    glm::vec2 velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = glm::vec2(0.0f); }
    bool IsDragging() const { return mDragging; }

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);

    // Moves the content by a screen distance on the allowed axes and keeps it
    // in bounds.
    void ScrollBy(glm::vec2 screenDelta);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // Moves content back in bounds; returns the screen distance moved.
    glm::vec2 Clamp();
    glm::vec2 ContentParentScale() const;

    glm::vec2 mVelocity{0.0f};
    bool mDragging = false;
};

} // namespace Engine
