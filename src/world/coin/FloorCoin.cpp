/*
 * Moves a pooled coin from its floor to the car. SetData starts it on the floor's spline, and
 * Update then steps it through the pipe and either into a car slot or, when the car has left,
 * along the drop spline. Every way out ends in ClearData, which resets the coin, tells the floor
 * and gives the object back to the pool. A coin in its slot stops updating until OnCarCleared
 * wakes it, so the factory's flags are looked at only while the coin is awake.
 */
#include "world/coin/FloorCoin.h"

#include "framework/pool/ObjectPool.h"
#include "platform/Time.h"
#include "platform/motion/SplineFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "world/factory/Factory.h"
#include "world/floor/Floor.h"

#include <glm/geometric.hpp>

void FloorCoin::Awake() {
    if (!mRigidbody) mRigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    if (!mSplineFollower) mSplineFollower = gameObject()->GetComponent<Engine::SplineFollower>();
}

// Resets what an earlier trip left behind, as the object is reused. A null floor is tolerated:
// there is no path, so the throw ends on the first update, and the missing factory then clears the
// coin on the next.
void FloorCoin::SetData(Floor* floor) {
    mFloor = floor;
    mFac = floor ? floor->mFactory : nullptr;
    mLifeInPipe = 0.0f;
    mTargetPos = nullptr;
    if (mSplineFollower) {
        mSplineFollower->Path(floor ? floor->mCoinSpline : nullptr);
        mSplineFollower->Frac(0.0f);
        mSplineFollower->Speed(mSplineSpeed);
    }
    mCoinState = CoinState::Throw;
    // A coin recycled while it waited in the car comes back asleep.
    WakeUpdate();
}

// Only wakes the coin; Update makes the decision. mIsClearCoin must still be set when that update
// runs, or the coin goes back to sleep.
void FloorCoin::OnCarCleared() {
    if (mCoinState == CoinState::Wait) WakeUpdate();
}

float FloorCoin::MoveToTarget(glm::vec3 targetPos, float speed) {
    const glm::vec3 current = transform()->position();
    const glm::vec3 dir = targetPos - current;
    const float len = glm::length(dir);
    // On the target the direction has no length, and dividing by it would give NaN positions; a
    // zero vector leaves the coin where it is. Otherwise a fixed step of 0.02 s and a speed of 5
    // move it 0.1 units per call.
    const glm::vec3 unit = len > 1e-5f ? dir / len : glm::vec3(0.0f);
    // The physics step's length, although this runs every frame.
    const glm::vec3 next = current + unit * Engine::Time::fixedDeltaTime() * speed;
    // A body moves at the next physics step, so until then the coin is where
    // it was, and its distance is the one just measured; without one it is
    // placed at once and measured where it was placed.
    if (mRigidbody) {
        mRigidbody->MovePosition(next);
        return len;
    }
    transform()->position(next);
    return glm::distance(transform()->position(), targetPos);
}

void FloorCoin::Update() {
    switch (mCoinState) {
    case CoinState::None: break;
    case CoinState::Throw:
        // A coin with no follower or no path counts as having finished its throw.
        if (!mSplineFollower || !mSplineFollower->Path() || mSplineFollower->Frac() >= 1.0f) {
            if (mSplineFollower) {
                mSplineFollower->Speed(0.0f);
                // The follower lets go of its path before the straight moves of the next stage
                // begin.
                mSplineFollower->Path(nullptr);
            }
            transform()->localEulerAngles(glm::vec3(0.0f));
            mCoinState = CoinState::InPipe;
        }
        break;
    case CoinState::InPipe: {
        if (!mFac || !mFac->mPipeFinalPos) {
            ClearData();
            return;
        }
        // Time spent in the pipe, which OnTriggerStay compares to choose between two touching
        // coins.
        mLifeInPipe += Engine::Time::deltaTime();
        const glm::vec3 end = mFac->mPipeFinalPos->position();
        if (MoveToTarget(end, mRigidSpeed) < kPipeArriveDistance) {
            if (mRigidbody) mRigidbody->velocity = glm::vec3(0.0f);
            // The car's presence is judged once, on arrival, and the choice is not revisited.
            if (mFac->mIsCarLeave) {
                if (mSplineFollower && mFac->mDropSpline) {
                    mSplineFollower->Path(mFac->mDropSpline);
                    mSplineFollower->Frac(0.0f);
                    mSplineFollower->Speed(mSplineSpeed * 0.1f);
                    mCoinState = CoinState::Drop;
                } else {
                    ClearData();
                }
            } else {
                mTargetPos = mFac->GetCarPos();
                if (!mTargetPos) {
                    ClearData();
                    return;
                }
                mCoinState = CoinState::IntoCar;
            }
        }
        break;
    }
    case CoinState::Drop:
        if (!mSplineFollower || mSplineFollower->Frac() >= 1.0f) ClearData();
        break;
    case CoinState::IntoCar: {
        const glm::vec3 slot = mTargetPos->position();
        if (MoveToTarget(slot, mRigidSpeed) < kSlotArriveDistance) {
            if (mRigidbody) mRigidbody->velocity = glm::vec3(0.0f);
            // Parented first and then zeroed, so the coin sits exactly on the slot, unrotated, and
            // moves with it.
            gameObject()->SetParent(mTargetPos->gameObject(), true);
            transform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            mCoinState = CoinState::Wait;
        }
        break;
    }
    case CoinState::Wait:
        // A coin in the last slot goes on its first waiting update instead of staying in the car.
        if (!mFac || mTargetPos == mFac->mLastCarPos || mFac->mIsClearCoin) ClearData();
        // Nothing else ends the wait: the factory wakes its coins when the
        // car clears them (OnCarCleared).
        else SleepUpdate();
        break;
    }
}

void FloorCoin::OnTriggerStay(Engine::Collider* other) {
    // Of two touching coins in the pipe the younger goes, so coins never jam.
    if (mCoinState != CoinState::InPipe || !other->gameObject()->CompareTag("Coin")) return;
    const FloorCoin* coin = other->gameObject()->GetComponent<FloorCoin>();
    // Each coin judges only itself. With 0.3 s against 0.5 s the first clears itself and the
    // second stays; at equal times both stay.
    if (coin && coin->mCoinState == CoinState::InPipe && mLifeInPipe < coin->mLifeInPipe) ClearData();
}

// The single exit for a coin at any stage.
void FloorCoin::ClearData() {
    mTargetPos = nullptr;
    mLifeInPipe = 0.0f;
    mCoinState = CoinState::None;
    if (mSplineFollower) {
        mSplineFollower->Path(nullptr);
        mSplineFollower->Speed(0.0f);
    }
    if (mRigidbody) mRigidbody->velocity = glm::vec3(0.0f);
    // Kept in a local so the coin is already detached when the floor hears of it, and a repeated
    // clear does not remove it from the floor twice.
    Floor* floor = mFloor;
    mFloor = nullptr;
    mFac = nullptr;
    if (floor) floor->RemoveCoin(this);
    // Last, because from here on the object belongs to the pool.
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
}
