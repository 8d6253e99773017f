/*
 * Turns anchors, pivot, sizeDelta and local position into frames, each a rectangle around the
 * element's pivot plus a mapping to the screen. FrameOf and ParentFrameOf call each other up the
 * hierarchy until a root canvas supplies its frame or the parents run out and the screen is used.
 * ChildFrame then applies one level at a time on the way back. No frame is stored here, so a
 * change shows in the next query.
 */
#include "platform/ui/RectTransform.h"

#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Engine {

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::anchoredPosition(glm::vec2 value) {
    const glm::vec3 p = transform()->localPosition();
    if (p.x == value.x && p.y == value.y) return;
    transform()->localPosition(glm::vec3(value, p.z));
}

void RectTransform::SetSize(glm::vec2 size) {
    const GameObject* parent = gameObject()->parent();
    const glm::vec2 parentSize = parent ? FrameOf(*parent).local.size() : glm::vec2(Camera::ScreenSize());
    // Inverse of the size formula in ChildFrame: width 300 in a 400 wide parent with anchors 0 and
    // 1 gives sizeDelta -100.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

void RectTransform::SetAnchor(glm::vec2 anchor) {
    // Read before the anchors change, since the size depends on them.
    const glm::vec2 keep = size();
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = keep;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const RectTransform& child) {
    const UiRect& p = parent.local;
    const glm::vec2 lo = p.min() + child.anchorMin * p.size();
    const glm::vec2 hi = p.min() + child.anchorMax * p.size();
    const glm::vec2 size = (hi - lo) + child.sizeDelta;
    const glm::vec2 pivotAt = lo + (hi - lo) * child.pivot + child.anchoredPosition();
    const glm::vec3 s = child.transform()->localScale();
    UiFrame out;
    // The local origin is the pivot, so scale acts about it. Parent width 400, anchors 0 and 1,
    // sizeDelta -20 and pivot 0.5 give width 380, from -190 to 190.
    out.local = {-child.pivot.x * size.x, -child.pivot.y * size.y, size.x, size.y};
    out.space = {parent.space.ToScreen(pivotAt), parent.space.scale * glm::vec2(s.x, s.y)};
    return out;
}

UiFrame RectTransform::ParentFrameOf(const GameObject& object) {
    if (const GameObject* parent = object.parent()) return FrameOf(*parent);
    const glm::vec2 screen(Camera::ScreenSize());
    return {{0.0f, 0.0f, screen.x, screen.y}, {}};
}

UiFrame RectTransform::FrameOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        UiFrame f;
        // If the canvas gives no root frame, the object is laid out like an ordinary element.
        if (canvas->RootFrame(f)) return f;
    }
    const UiFrame parent = ParentFrameOf(object);
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) return ChildFrame(parent, *rt);
    return parent;
}

UiFrame RectTransform::Frame() const { return FrameOf(*gameObject()); }

} // namespace Engine
