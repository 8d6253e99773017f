#pragma once

#include "platform/scene/Component.h"
#include "world/coin/CoinState.h"

#include <glm/vec3.hpp>

namespace Engine {
class Rigidbody;
class SplineFollower;
class Transform;
} // namespace Engine
class Factory;
class Floor;

// A decorative coin: thrown along its floor's coin path, moved to the pipe
// end, then parked in a car slot or, while the car is away, dropped down the
// factory's drop path. It carries no money.
class FloorCoin final : public Engine::Component {
public:
    static constexpr float kPipeArriveDistance = 0.5f;
    static constexpr float kSlotArriveDistance = 0.2f;

    Floor* mFloor = nullptr;
    Factory* mFac = nullptr;
    Engine::Rigidbody* mRigidbody = nullptr;
    Engine::SplineFollower* mSplineFollower = nullptr;
    CoinState mCoinState = CoinState::None;
    float mSplineSpeed = 20.0f;
    float mRigidSpeed = 20.0f; // units per second
    float mLifeInPipe = 0.0f;  // seconds in InPipe
    Engine::Transform* mTargetPos = nullptr;

    void Awake() override;
    void SetData(Floor* floor);
    void ClearData();
    // One frame's step towards the target; answers where the coin is now.
    glm::vec3 MoveToTarget(glm::vec3 targetPos, float speed);
    void Update() override;
    void OnTriggerStay(Engine::Collider* other) override;
};
