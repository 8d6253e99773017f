/*
 * Moves the content by changing its anchoredPosition and corrects it against the viewport's
 * rectangle. Bounds, drag distances and velocity are in screen units, and ContentParentScale
 * converts them to the units of the content's parent. A drag moves the content through ScrollBy
 * and records a velocity, which LateUpdate uses for coasting after the drag ends. Both routes end
 * in Clamp.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollRect::View() const {
    return viewport ? viewport : gameObject()->GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::ContentParentScale() const {
    const glm::vec2 s = RectTransform::ParentFrameOf(*content->gameObject()).space.scale;
    // A zero scale is replaced by 1 because callers divide by the result.
    return {s.x == 0.0f ? 1.0f : s.x, s.y == 0.0f ? 1.0f : s.y};
}

glm::vec2 ScrollRect::Clamp() {
    RectTransform* view = View();
    if (!content || !view) return glm::vec2(0.0f);
    const UiRect c = content->ScreenRect();
    const UiRect v = view->ScreenRect();
    glm::vec2 shift(0.0f);
    if (horizontal) {
        // Content that fits is pinned to the left edge; otherwise a gap is closed on whichever
        // side it appears. With a view from 0 to 300 and content from -250 to 250, the shift is
        // 50.
        if (c.w <= v.w || c.x > v.x) shift.x = v.x - c.x;
        else if (c.xMax() < v.xMax()) shift.x = v.xMax() - c.xMax();
    }
    if (vertical) {
        // With y up, the top edge is yMax, so content that fits is pinned there.
        if (c.h <= v.h || c.yMax() < v.yMax()) shift.y = v.yMax() - c.yMax();
        else if (c.y > v.y) shift.y = v.y - c.y;
    }
    if (shift != glm::vec2(0.0f)) content->anchoredPosition(content->anchoredPosition() + shift / ContentParentScale());
    return shift;
}

void ScrollRect::ScrollBy(glm::vec2 screenDelta) {
    if (!content) return;
    const glm::vec2 d(horizontal ? screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f);
    content->anchoredPosition(content->anchoredPosition() + d / ContentParentScale());
    Clamp();
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* view = View();
    if (!content || !view) return 1.0f;
    const UiRect c = content->ScreenRect(), v = view->ScreenRect();
    const float range = c.h - v.h;
    if (range <= 0.0f) return 1.0f;
    // Content 1000 high in a view of 400 has a range of 600; with its top 150 above the view's top
    // the result is 1 - 150 / 600 = 0.75. Content that fits returned 1 above, which also avoids
    // dividing by zero.
    return std::clamp(1.0f - (v.yMax() - c.yMax() < 0.0f ? c.yMax() - v.yMax() : 0.0f) / range, 0.0f, 1.0f);
}

void ScrollRect::verticalNormalizedPosition(float value) {
    RectTransform* view = View();
    if (!content || !view) return;
    const UiRect c = content->ScreenRect(), v = view->ScreenRect();
    const float range = std::max(0.0f, c.h - v.h);
    // Inverse of the getter: 0.75 with a range of 600 puts the content's top 150 above the view's
    // top.
    const float wantTop = v.yMax() + (1.0f - std::clamp(value, 0.0f, 1.0f)) * range;
    content->anchoredPosition(content->anchoredPosition() + glm::vec2(0.0f, wantTop - c.yMax()) / ContentParentScale());
    Clamp();
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    mDragging = true;
    // Drops the speed left from earlier coasting, so it does not blend into this drag.
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!content) return;
    const glm::vec2 before = content->anchoredPosition();
    ScrollBy(eventData.delta);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        // Uses the distance really moved after clamping, not the pointer's, so pulling against a
        // bound builds up no speed.
        const glm::vec2 moved = (content->anchoredPosition() - before) * ContentParentScale();
        // Smoothed so one uneven frame does not fling the list.
        mVelocity = glm::mix(mVelocity, moved / dt, 0.5f);
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) { mDragging = false; }

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    if (mDragging || !inertia || dt <= 0.0f || mVelocity == glm::vec2(0.0f)) return;
    const glm::vec2 step = mVelocity * dt;
    content->anchoredPosition(content->anchoredPosition() + glm::vec2(horizontal ? step.x : 0.0f, vertical ? step.y : 0.0f) / ContentParentScale());
    const glm::vec2 pushed = Clamp();
    // The power of dt makes the decay independent of frame rate: at 0.135, two half-second steps
    // of about 0.367 each leave the same 0.135 as one full second.
    mVelocity *= std::pow(decelerationRate, dt);
    // An axis stops when it hits a bound. The cutoff of 1 screen unit per second is needed because
    // the decay alone only approaches zero.
    if (pushed.x != 0.0f || std::abs(mVelocity.x) < 1.0f) mVelocity.x = 0.0f;
    if (pushed.y != 0.0f || std::abs(mVelocity.y) < 1.0f) mVelocity.y = 0.0f;
}

} // namespace Engine
