#include "world/product/Product.h"

#include "economy/buff/BufferMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "economy/floor/ProductInfo.h"
#include "economy/upgrade/UpgradeMgr.h"
#include "framework/pool/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/motion/SplineFollower.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "refdata/tables/RefFloor.h"
#include "world/floor/CheckPoint.h"
#include "world/floor/Floor.h"
#include "world/floor/PlacementMath.h"
#include "world/floor/Stair.h"
#include "world/product/ProductLookMath.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

float SpeedMulti(const Kiln::ProductInfo* info) {
    return info && info->mFloorInfo && info->mFloorInfo->mFactoryInfo ? info->mFloorInfo->mFactoryInfo->mSpeedMulti()
                                                                       : 1.0f;
}

// Whether the Z angle of the Euler decomposition (Z, then X, then Y) is
// measurably away from 0; looking straight up or down it is 0 by definition.
bool HasRoll(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    if (std::abs(m[2][1]) >= 0.9999f) return false;
    // Clear cases without the arc tangent: well inside or well outside the
    // 1e-5 radian threshold (tan is within 1e-10 of the angle there).
    const float y = std::abs(m[0][1]);
    const float x = m[1][1];
    if (x > 0.0f) {
        if (y <= x * 0.5e-5f) return false;
        if (y >= x * 2e-5f) return true;
    }
    return std::abs(std::atan2(m[0][1], m[1][1])) > 1e-5f;
}

// The factory's speed as the climbs stepped in one frame's routine pass see
// it. Nothing in that pass moves the touch speed (the data manager's update
// does, before it), so a frame, the boost and the research keep the value
// apart; a climb's very first step, taken in the game's update, asks afresh.
struct ClimbSpeed {
    const Kiln::FactoryInfo* mOf = nullptr;
    int64_t mFrame = -1;
    uint64_t mProfitEpoch = 0;
    bool mBoost = false;
    bool mUnlocked = false;
    float mValue = 1.0f;

    float Of(const Kiln::ProductInfo* info) {
        const Kiln::FactoryInfo* factory =
            info && info->mFloorInfo ? info->mFloorInfo->mFactoryInfo : nullptr;
        if (!factory) return 1.0f;
        const int64_t frame = Engine::Time::frameCount();
        const uint64_t epoch = Kiln::UpgradeMgr::ProfitEpoch();
        const bool boost = Kiln::BufferMgr::HasInstance() && Kiln::BufferMgr::Instance()->BoostOpen;
        const bool unlocked = factory->mIsUnlock();
        if (factory != mOf || frame != mFrame || epoch != mProfitEpoch || boost != mBoost || unlocked != mUnlocked) {
            mOf = factory;
            mFrame = frame;
            mProfitEpoch = epoch;
            mBoost = boost;
            mUnlocked = unlocked;
            mValue = factory->mSpeedMulti();
        }
        return mValue;
    }
};

ClimbSpeed sClimbSpeed;

} // namespace

bool Product::IsLeft() const {
    // A single-sided floor has only the left side, whatever was stored.
    if (!mFloor || !mFloor->mIsDoubleStair()) return true;
    return !mProductInfo || mProductInfo->mIsLeft.Val();
}

float Product::mCurSplinePos() const { return mSplineFollower ? mSplineFollower->Frac() : 0.0f; }

int Product::CurLook() const {
    if (!mModel) return -1;
    for (int i = 0; i < mModel->childCount(); ++i)
        if (mModel->GetChild(i)->gameObject()->activeSelf()) return i;
    return -1;
}

void Product::SetData(Factory* fac, Floor* floor, Kiln::ProductInfo* productInfo) {
    mBaseFactory = fac;
    mFloor = floor;
    mProductInfo = productInfo;
    mID = productInfo->mProductID;
    if (!mSplineFollower) mSplineFollower = gameObject()->GetComponent<Engine::SplineFollower>();
    UpdateModel(productInfo->mFloorInfo->mLevel());
    const auto& splines = floor->SplinesOf(IsLeft());
    mCurSplineCount = static_cast<int>(splines.size());
    mSplineIndex = std::clamp(productInfo->mSplineIndex.Val(), 0, std::max(0, mCurSplineCount - 1));
    mCurStairRank = 0.0f;
    mFrontProduct = nullptr;
    mIsCloseFront = false;
    if (mSplineFollower) {
        mSplineFollower->Path(splines.empty() ? nullptr : splines[static_cast<size_t>(mSplineIndex)]);
        mSplineFollower->Speed(productInfo->mMoveSpeed());
        mSplineFollower->Frac(productInfo->mInitSplinePos.Val());
    }
    mCurState = ProductState::InSpline;
}

void Product::ClearData() {
    mCurState = ProductState::None;
    mFrontProduct = nullptr;
    if (mFloor) mFloor->RemoveClimber(this);
    mCurStairRank = 0.0f;
    if (mSplineFollower) {
        mSplineFollower->Path(nullptr);
        mSplineFollower->Speed(0.0f);
    }
    Tallow::ObjectPool::Instance()->Recycle(gameObject(), true);
}

float Product::BeltSpeed::Of(const Kiln::ProductInfo& info) {
    if (info.mFloorInfo != mOf) {
        mOf = info.mFloorInfo;
        mValue = info.mMoveSpeed();
    }
    return mValue;
}

void Product::UpdateSpeed() {
    if (mProductInfo) UpdateSpeed(mProductInfo->mMoveSpeed());
}

void Product::UpdateSpeed(float moveSpeed) {
    if (!mSplineFollower) return;
    if (mFrontProduct &&
        glm::distance(transform()->position(), mFrontProduct->transform()->position()) < mProductInfo->mKeepDistance) {
        mSplineFollower->Speed(0.0f);
        mIsCloseFront = true;
    } else {
        mSplineFollower->Speed(moveSpeed);
        mIsCloseFront = false;
    }
}

void Product::LogicUpdate() {
    BeltSpeed belt;
    LogicUpdate(belt);
}

void Product::LogicUpdate(BeltSpeed& belt) {
    if (!mFloor || !mProductInfo) return;
    switch (mCurState) {
    case ProductState::InSpline: {
        UpdateSpeed(belt.Of(*mProductInfo));
        const float pos = mCurSplinePos();
        if (mCurSplineCount <= 1 || mSplineIndex == mCurSplineCount - 1) {
            // The last path of the tree leads to the stair's entrance.
            const Kiln::RefFloor* ref = mProductInfo->mFloorInfo->mRefFloor;
            if (pos >= (IsLeft() ? ref->Entrance : ref->EntranceR)) mCurState = ProductState::WaitStair;
        } else if (pos >= 1.0f) {
            mSplineIndex = PlacementMath::NextSpline(mSplineIndex, mCurSplineCount, Engine::Random::Range(1, 3));
            ChangeSpline();
        }
        // A follower that turns the product lays this frame's heading on it
        // after the game's update and before anything reads it, so only a
        // product its follower does not turn keeps a roll to take out; and
        // that only when there is one, sparing the angle round trip.
        const bool turnedByBelt = mSplineFollower && mSplineFollower->orient && mSplineFollower->Path();
        if (!turnedByBelt && HasRoll(transform()->localRotation())) {
            glm::vec3 e = transform()->localEulerAngles();
            transform()->localEulerAngles(glm::vec3(e.x, e.y, 0.0f));
        }
        break;
    }
    case ProductState::WaitStair: {
        const Kiln::RefFloor* ref = mProductInfo->mFloorInfo->mRefFloor;
        const bool left = IsLeft();
        const Stair* stair = mFloor->mStair;
        // The queue moves only while the stair is down, and then as on the
        // belt; otherwise it stands, however close the one in front is.
        if (stair && stair->mIsDown) UpdateSpeed(belt.Of(*mProductInfo));
        else if (mSplineFollower) mSplineFollower->Speed(0.0f);
        const float pos = mCurSplinePos();
        if (pos >= 1.0f || (stair && stair->mIsUp && pos >= (left ? ref->StairUp : ref->StairUpR))) BoardStair();
        break;
    }
    case ProductState::ReadyClimb:
        if (mFloor->mStair && mFloor->mStair->mIsHeroUp) {
            mCurState = ProductState::Climbing;
            if (mCurStairRank < kTopRank) ClimbOneStair();
        }
        break;
    case ProductState::Climbing:
    case ProductState::None: break;
    }
}

void Product::BoardStair() {
    if (mSplineFollower) {
        mSplineFollower->Speed(0.0f);
        mSplineFollower->Path(nullptr);
    }
    Engine::Transform* t = transform();
    const glm::vec3 e = t->localEulerAngles();
    t->localEulerAngles(glm::vec3(e.x, 0.0f, 0.0f));
    const glm::vec3 p = t->localPosition();
    t->localPosition(glm::vec3(p.x, mProductInfo->mStairPosY(), mProductInfo->mStairPosZ()));
    mCurState = ProductState::ReadyClimb;
}

void Product::ClimbOneStair() {
    mClimbPhase = 0;
    BeginClimbPhase();
    // The first step asks for the speed afresh; the floor steps the rest.
    if (!StepClimb(SpeedMulti(mProductInfo))) mFloor->AddClimber(this);
}

void Product::BeginClimbPhase() {
    const bool up = mClimbPhase == 0;
    const float dy = up ? mProductInfo->mIncrementY_Up : mProductInfo->mIncrementY_Forward;
    const float dz = up ? mProductInfo->mIncrementZ_Up : mProductInfo->mIncrementZ_Forward;
    mClimbDuration = up ? mProductInfo->mClimbUpTime : mProductInfo->mClimbForwardTime;
    const glm::vec3 from = transform()->localPosition();
    mClimbFromY = from.y;
    mClimbFromZ = from.z;
    mClimbToY = from.y + dy;
    mClimbToZ = from.z + dz;
    mClimbTime = 0.0f;
}

float Product::ResumedClimbSpeed(const Kiln::ProductInfo* info) { return sClimbSpeed.Of(info); }

bool Product::StepClimb(float speedMulti) {
    // The second phase starts in the frame the first ends.
    mClimbFrame = Engine::Time::frameCount();
    Engine::Transform* t = transform();
    for (;;) {
        mClimbTime += Engine::Time::deltaTime() * speedMulti;
        const float f = mClimbDuration > 0.0f ? std::clamp(mClimbTime / mClimbDuration, 0.0f, 1.0f) : 1.0f;
        const glm::vec3 p = t->localPosition();
        t->localPosition(glm::vec3(p.x, mClimbFromY + (mClimbToY - mClimbFromY) * f,
                                   mClimbFromZ + (mClimbToZ - mClimbFromZ) * f));
        if (f < 1.0f) return false;
        mCurStairRank += 0.5f;
        if (++mClimbPhase == 2) break;
        BeginClimbPhase();
    }
    if (mCurStairRank >= kTopRank) {
        mCurStairRank = 0.0f;
        mCurState = ProductState::None;
        mSplineIndex = 0;
        ChangeSpline();
    } else {
        mCurState = ProductState::ReadyClimb;
    }
    return true;
}

void Product::ChangeSpline() {
    const bool left = IsLeft();
    const auto& splines = mFloor->SplinesOf(left);
    mCurSplineCount = static_cast<int>(splines.size());
    if (mSplineIndex >= mCurSplineCount) mSplineIndex = std::max(0, mCurSplineCount - 1);
    if (mSplineFollower) {
        mSplineFollower->Path(splines.empty() ? nullptr : splines[static_cast<size_t>(mSplineIndex)]);
        mSplineFollower->Frac(0.0f);
        mSplineFollower->Speed(mProductInfo->mMoveSpeed());
    }
    mCurState = ProductState::InSpline;
    mFloor->ResetFrontHero(mSplineIndex, left);
}

void Product::UpdateModel(int level) {
    if (!mModel) return;
    for (int i = 0; i < mModel->childCount(); ++i) mModel->GetChild(i)->gameObject()->SetActive(false);
    if (ProductLookMath::IsLookChange(level) && mSmokeVFX) mSmokeVFX->Play();
    const int look = std::min(ProductLookMath::LookIndex(level), mModel->childCount() - 1);
    if (look >= 0) mModel->GetChild(look)->gameObject()->SetActive(true);
}

void Product::OnTriggerEnter(Engine::Collider* other) {
    if (!mFloor || !mFloor->mFloorInfo) return;
    if (!other->gameObject()->CompareTag("Equip")) return;
    CheckPoint* point = other->gameObject()->GetComponent<CheckPoint>();
    if (point) point->PlayTrigger(SpeedMulti(mProductInfo));
    mFloor->mFloorInfo->TriggerAddCoin(other->transform()->position());
}
