/*
 * Fills one wheel segment from a prize row and moves it round the rim. SetData stores the
 * segment's own angle and Place adds the wheel's angle to it, so SetData has to come first. A null
 * spinInfo marks a hidden segment, which the window skips.
 */
#include "meta/shop/SpinView.h"

#include "data/DataMgr.h"
#include "framework/core/RewardType.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "meta/shop/SpinInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "refdata/tables/shop/RefSpin.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Kiln {

SpinView::SpinView(Engine::GameObject* item) : ItemGO(item) {
    if (Engine::GameObject* o = item->Find("Image")) imgIcon = o->GetComponent<Engine::Image>();
    if (Engine::GameObject* o = item->Find("Text")) txtCount = o->GetComponent<Engine::Text>();
}

void SpinView::SetData(const SpinInfo* info, float segmentAngle) {
    spinInfo = info;
    angle = segmentAngle;
    ItemGO->SetActive(true);
    ItemGO->transform()->localEulerAngles(glm::vec3(0.0f, 0.0f, angle));
    // info must not be null: it is read here without a test.
    const RefSpin& ref = *info->refSpin;
    if (ref.RewardType == Tallow::RewardType::Diamond) {
        if (imgIcon) imgIcon->sprite = DataMgr::Instance()->Sprite_Diamond;
        Tallow::Util::SetText(txtCount, "{0}", ref.Value);
    } else if (ref.RewardType == Tallow::RewardType::Coin) {
        if (imgIcon) imgIcon->sprite = DataMgr::Instance()->Sprite_Coin;
        // Coin amounts come from GetRewardValue and are shortened; diamonds show the row's Value
        // as it is.
        Tallow::Util::SetText(txtCount, "{0}", FrameworkUtil::ShortStr(info->GetRewardValue()));
    }
}

void SpinView::Hide() {
    spinInfo = nullptr;
    ItemGO->SetActive(false);
}

void SpinView::Place(float wheelAngle, float radius) const {
    auto* rt = ItemGO->GetComponent<Engine::RectTransform>();
    if (!rt) return;
    // Angles turn anticlockwise from the top, where the pointer is.
    const float a = glm::radians(angle + wheelAngle);
    // The sine is negated for the anticlockwise sense: 90 degrees with radius 275 gives (-275, 0),
    // left of the hub, and 0 degrees gives (0, 275), the top.
    rt->anchoredPosition(glm::vec2(-std::sin(a) * radius, std::cos(a) * radius));
}

} // namespace Kiln
