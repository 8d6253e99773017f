/*
 * Flies a pooled coin in two tweens: a short burst to a point picked by a random angle, then a
 * flight to the target, after which the object is recycled. SetData dresses and activates it,
 * Spawn starts the burst, and the burst's completion sets canCollect and calls Collect itself.
 * Both legs share the handle mTween, so starting one drops the other.
 */
#include "world/fx/FxCoinProxy.h"

#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "platform/Random.h"
#include "platform/motion/TransformTweens.h"
#include "platform/motion/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <glm/geometric.hpp>

void FxCoinProxy::SetData(const std::string& _iconStr) {
    if (Engine::GameObject* icon = gameObject()->FindRecursive("imgIcon")) imgCoin = icon->GetComponent<Engine::Image>();
    if (imgCoin) imgCoin->sprite = _iconStr;
    canCollect = false;
    gameObject()->SetActive(true);
}

void FxCoinProxy::Spawn(glm::vec3 _spawnPos, glm::vec3 _targetPos, float _radius, float size) {
    transform()->position(_spawnPos);
    spawnPos = _spawnPos;
    targetPos = _targetPos;
    transform()->localScale(glm::vec3(size));
    const float angle = static_cast<float>(Engine::Random::Range(0, 360));
    flyPos = Tallow::Util::GetRotPos(_spawnPos + glm::vec3(0.0f, _radius, 0.0f), _spawnPos, angle, false);
    KillTween();
    mTween = Engine::TransformTweens::Move(transform(), flyPos, 0.5f * glm::distance(spawnPos, flyPos));
    mTween->OnComplete([this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    // False during the burst and again once the flight has begun, so a touch neither cuts the
    // burst short nor restarts the flight.
    if (!canCollect) return;
    canCollect = false;
    KillTween();
    // Measured from where the coin is now: 10 units at the default speed of 5 take 2 seconds.
    const float secs = glm::distance(transform()->position(), targetPos) / speed;
    mTween = Engine::TransformTweens::Move(transform(), targetPos, secs);
    mTween->OnComplete([this] { ClearData(); });
}

void FxCoinProxy::ClearData() {
    KillTween();
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
}

void FxCoinProxy::OnDestroy() { KillTween(); }

void FxCoinProxy::KillTween() {
    // A tween finishing runs this from its own completion: let it end itself.
    if (mTween && mTween->IsActive() && !mTween->IsComplete()) mTween->Kill(false);
    mTween.reset();
}
