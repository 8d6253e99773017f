#pragma once

#include "platform/scene/Component.h"
#include "world/product/ProductState.h"

#include <cstdint>

namespace Engine {
class ParticleEffect;
class SplineFollower;
class Transform;
} // namespace Engine
namespace Kiln {
class FloorInfo;
class ProductInfo;
} // namespace Kiln
class Factory;
class Floor;

// A product character: walks its side's path tree, keeps its distance to
// the product in front, queues at the stair, climbs it step by step and
// earns at every check point it passes.
class Product final : public Engine::Component {
public:
    static constexpr float kTopRank = 8.0f;

    Factory* mBaseFactory = nullptr;
    Floor* mFloor = nullptr;
    Kiln::ProductInfo* mProductInfo = nullptr;
    int mID = 0;
    Engine::Transform* mModel = nullptr; // children: the looks by level tier
    Engine::ParticleEffect* mSmokeVFX = nullptr;
    Engine::SplineFollower* mSplineFollower = nullptr;
    ProductState mCurState = ProductState::None;
    int mSplineIndex = 0;
    int mCurSplineCount = 0;
    float mCurStairRank = 0.0f;
    Product* mFrontProduct = nullptr;
    bool mIsCloseFront = false;

    void SetData(Factory* fac, Floor* floor, Kiln::ProductInfo* productInfo);
    void ClearData();
    // The belt speed of a floor's products: the same for all of them, and
    // nothing in one pass over them changes it, so it is asked once a pass.
    struct BeltSpeed {
        const Kiln::FloorInfo* mOf = nullptr;
        float mValue = 0.0f;
        float Of(const Kiln::ProductInfo& info);
    };

    // One product on its own asks for its belt speed itself.
    void LogicUpdate();
    void LogicUpdate(BeltSpeed& belt);
    void UpdateSpeed();
    void UpdateSpeed(float moveSpeed);
    void ChangeSpline();
    void UpdateModel(int level);
    // Sets off up one stair: the first step is taken at once, the floor
    // takes the others, one a frame after the game's update.
    void ClimbOneStair();
    // One frame's step of the climb at the factory's speed; true once the
    // climb is over.
    bool StepClimb(float speedMulti);
    // The factory's speed for the steps after a climb's first (see
    // ClimbOneStair), as one frame's climbs see it.
    static float ResumedClimbSpeed(const Kiln::ProductInfo* info);
    // The frame of the last step taken.
    int64_t ClimbFrame() const { return mClimbFrame; }
    float mCurSplinePos() const;
    bool IsLeft() const;
    // The look shown (-1 when none is).
    int CurLook() const;

    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void BoardStair();
    void BeginClimbPhase();

    // The climb: two phases, up then forward, each a straight glide from
    // where the product stood, timed by the factory's speed.
    int mClimbPhase = 0;
    float mClimbFromY = 0.0f;
    float mClimbFromZ = 0.0f;
    float mClimbToY = 0.0f;
    float mClimbToZ = 0.0f;
    float mClimbDuration = 0.0f;
    float mClimbTime = 0.0f;
    int64_t mClimbFrame = -1;
};
