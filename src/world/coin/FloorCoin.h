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
    // One frame's step towards the target; answers how far from it the coin
    // is now (a body takes the step at the next physics step, so until then
    // that is where it was).
    float MoveToTarget(glm::vec3 targetPos, float speed);
    void Update() override;
    // The car has taken its load: a coin waiting in a slot looks again.
    void OnCarCleared();
    void OnTriggerStay(Engine::Collider* other) override;
};
