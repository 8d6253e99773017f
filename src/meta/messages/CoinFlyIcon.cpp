/*
 * Animates one currency icon in two stages and destroys it on arrival. Spawn builds the object and
 * fixes its start, burst point and target, and Update then derives the position from the elapsed
 * time alone. The whole trip takes 0.8 seconds, and no balance is touched.
 */
#include "meta/messages/CoinFlyIcon.h"

#include "data/DataMgr.h"
#include "economy/coin/CurrencyType.h"
#include "framework/util/Util.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Kiln {

CoinFlyIcon* CoinFlyIcon::Spawn(Engine::GameObject* parent, CurrencyType currency, glm::vec3 start, glm::vec3 target,
                                float radius) {
    Engine::GameObject* go = parent->scene()->CreateObject("FxFly", parent);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {kIconSize, kIconSize};
    // The balance bar's own pictures, so a coin lands on its likeness.
    auto* img = go->AddComponent<Engine::Image>();
    const DataMgr* data = DataMgr::Instance();
    img->sprite = currency == CurrencyType::Diamond ? data->Sprite_Diamond : data->Sprite_Coin;
    img->raycastTarget = false;
    auto* fly = go->AddComponent<CoinFlyIcon>();
    fly->mStart = start;
    fly->mTarget = target;
    const float angle = Engine::Random::Range(0.0f, 360.0f) * Tallow::Util::kDegToRad;
    // The square root spreads the points evenly over the disc: a draw of 0.25 lands at half the
    // radius. Without it they would crowd around the centre.
    const float dist = radius * std::sqrt(Engine::Random::value());
    fly->mBurst = start + glm::vec3(std::cos(angle) * dist, std::sin(angle) * dist, 0.0f);
    go->transform()->position(start);
    return fly;
}

void CoinFlyIcon::Update() {
    // Real time: a paused game still settles its coins.
    mElapsed += Engine::Time::unscaledDeltaTime();
    glm::vec3 pos;
    if (mElapsed < kBurstSecs) {
        const float t = mElapsed / kBurstSecs;
        // Fast at first, then slowing: half the time covers 0.75 of the way.
        pos = mStart + (mBurst - mStart) * (1.0f - (1.0f - t) * (1.0f - t));
    } else {
        const float t = std::min(1.0f, (mElapsed - kBurstSecs) / kFlySecs);
        // The curve bows sideways, so a stream of coins fans out a little.
        const glm::vec3 control = (mBurst + mTarget) * 0.5f + glm::vec3(mBurst.x - mStart.x, 0.0f, 0.0f) * 3.0f;
        // Squaring t makes the icon start slowly and speed up towards the bar: halfway through the
        // time the curve is at 0.25. The control point is the midpoint shifted by three times the
        // sideways burst, so a burst of 10 to the right shifts it by 30.
        pos = Tallow::Util::GetBezierPoint(mBurst, mTarget, control, t * t);
        if (t >= 1.0f) {
            gameObject()->scene()->Destroy(gameObject());
            // Leaves before the position is set, as the object has just been given up for
            // destruction.
            return;
        }
    }
    transform()->position(pos);
}

} // namespace Kiln
