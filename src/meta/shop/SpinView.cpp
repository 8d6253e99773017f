#include "meta/shop/SpinView.h"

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

namespace {

constexpr glm::vec4 kCoinColour{1.0f, 0.80f, 0.24f, 1.0f};
constexpr glm::vec4 kDiamondColour{0.25f, 0.66f, 0.96f, 1.0f};

} // namespace

SpinView::SpinView(Engine::GameObject* item) : ItemGO(item) {
    if (Engine::GameObject* o = item->Find("Image")) imgIcon = o->GetComponent<Engine::Image>();
    if (Engine::GameObject* o = item->Find("Text")) txtCount = o->GetComponent<Engine::Text>();
}

void SpinView::SetData(const SpinInfo* info, float segmentAngle) {
    spinInfo = info;
    angle = segmentAngle;
    ItemGO->SetActive(true);
    ItemGO->transform()->localEulerAngles(glm::vec3(0.0f, 0.0f, angle));
    const RefSpin& ref = *info->refSpin;
    if (ref.RewardType == Tallow::RewardType::Diamond) {
        if (imgIcon) {
            imgIcon->color = kDiamondColour;
            imgIcon->shape = Engine::VectorSprite::RoundRect;
            imgIcon->cornerRadius = 14.0f;
        }
        Tallow::Util::SetText(txtCount, "{0}", ref.Value);
    } else if (ref.RewardType == Tallow::RewardType::Coin) {
        if (imgIcon) {
            imgIcon->color = kCoinColour;
            imgIcon->shape = Engine::VectorSprite::Circle;
        }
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
    rt->anchoredPosition(glm::vec2(-std::sin(a) * radius, std::cos(a) * radius));
}

} // namespace Kiln
