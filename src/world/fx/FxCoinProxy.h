#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Image;
class Tween;
} // namespace Engine

// The HUD's flying coin: bursts out of a point, then flies to its target by
// itself (or at once when touched after the burst) and goes back to the pool.
class FxCoinProxy final : public Engine::Component {
public:
    Engine::Image* imgCoin = nullptr;
    glm::vec3 spawnPos{0.0f};
    glm::vec3 flyPos{0.0f};
    glm::vec3 targetPos{0.0f};
    bool canCollect = false;
    float speed = 5.0f; // units per second on the way to the target

    void SetData(const std::string& _iconStr);
    void Spawn(glm::vec3 _spawnPos, glm::vec3 _targetPos, float _radius, float size);
    void Collect();
    void ClearData();
    void PointerEnter() { Collect(); }

    void OnDestroy() override;

private:
    void KillTween();

    std::shared_ptr<Engine::Tween> mTween;
};
