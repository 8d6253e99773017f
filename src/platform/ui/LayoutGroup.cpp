/*
 * Measures the active children, optionally resizes the group to fit them, then writes each child's
 * anchors, size and position in sibling order. Measuring comes first because both the fitted size
 * and the alignment offset need the total length. The results go into the children's
 * RectTransforms, so later frame computations pick them up.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {

void LayoutGroup::Apply() {
    RectTransform* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    const bool vertical = direction == LayoutDirection::Vertical;
    const UiFrame ownFrame = self->Frame();

    struct Item {
        RectTransform* rt;
        glm::vec2 size;
    };
    std::vector<Item> items;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // The size is measured with the anchors the child has now. Once they collapse to a point
        // below, sizeDelta alone holds that size, so a repeated pass measures the same value.
        items.push_back({rt, RectTransform::ChildFrame(ownFrame, *rt).local.size()});
    }

    float mainTotal = 0.0f, crossMax = 0.0f;
    for (const Item& it : items) {
        mainTotal += vertical ? it.size.y : it.size.x;
        crossMax = std::max(crossMax, vertical ? it.size.x : it.size.y);
    }
    if (!items.empty()) mainTotal += spacing * static_cast<float>(items.size() - 1);

    const float padL = padding.x, padR = padding.y, padT = padding.z, padB = padding.w;
    glm::vec2 own = ownFrame.local.size();
    if (fitToChildren) {
        const glm::vec2 need = vertical ? glm::vec2(crossMax + padL + padR, mainTotal + padT + padB)
                                        : glm::vec2(mainTotal + padL + padR, crossMax + padT + padB);
        // Size is anchored span plus sizeDelta, so adding the difference gives the needed size
        // under any anchors. ownFrame predates this change, hence the update of own.
        self->sizeDelta += need - own;
        own = need;
    }
    const glm::vec2 inner(own.x - padL - padR, own.y - padT - padB);
    const float ax = AnchorX(childAlignment), ay = AnchorY(childAlignment);

    // Distances from the group's top-left corner, x rightwards, y downwards.
    float cursor = vertical ? padT + (inner.y - mainTotal) * (1.0f - ay) : padL + (inner.x - mainTotal) * ax;
    for (Item& it : items) {
        RectTransform& rt = *it.rt;
        if (controlCrossSize) (vertical ? it.size.x : it.size.y) = vertical ? inner.x : inner.y;
        rt.anchorMin = rt.anchorMax = glm::vec2(0.0f, 1.0f);
        rt.sizeDelta = it.size;
        float left, top;
        if (vertical) {
            top = cursor;
            left = padL + (inner.x - it.size.x) * ax;
            cursor += it.size.y + spacing;
        } else {
            left = cursor;
            top = padT + (inner.y - it.size.y) * (1.0f - ay);
            cursor += it.size.x + spacing;
        }
        // Converts the top-left distances to a pivot position with y up: top 50, height 40 and
        // pivot.y 0.5 give -50 - 20 = -70.
        rt.anchoredPosition({left + rt.pivot.x * it.size.x, -top - (1.0f - rt.pivot.y) * it.size.y});
    }
}

} // namespace Engine
