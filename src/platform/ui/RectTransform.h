#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

namespace Engine {

// The layout of an interface element relative to its parent's rectangle.
// Anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1
// top-right); the element's size is the anchored span plus sizeDelta; the
// pivot (a fraction of the element) sits at the anchor point plus
// anchoredPosition. anchoredPosition is the object's local position (x, y),
// so the transform tweens move interface elements and the local scale scales
// them about their pivot. Rotation does not apply to interface elements.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const;
    void anchoredPosition(glm::vec2 value);

    // Sets sizeDelta so that the element gets this size with its anchors.
    void SetSize(glm::vec2 size);
    // Anchors and pivot at one point of the parent (e.g. {0, 1} top-left).
    void SetAnchor(glm::vec2 anchor);
    void Stretch(); // anchors to the parent's corners, no margins

    // Computed from the canvas down, as of now.
    UiFrame Frame() const;
    UiRect rect() const { return Frame().local; }
    UiRect ScreenRect() const { return Frame().ScreenRect(); }
    glm::vec2 size() const { return rect().size(); }

    // The frame of a child laid out in the parent frame.
    static UiFrame ChildFrame(const UiFrame& parent, const RectTransform& child);
    // The parent frame of an object: its parent's frame, or the screen (or its
    // canvas's own frame) at the top.
    static UiFrame ParentFrameOf(const GameObject& object);
    // The frame of any object: a canvas's own, an element's, or the parent's
    // for an object without a rect.
    static UiFrame FrameOf(const GameObject& object);
};

} // namespace Engine
