#pragma once

#include "platform/motion/SplinePath.h"
#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>

namespace Engine {

// Moves its object along a path: position as a fraction of the path (0 start,
// 1 end), speed in world units per second of scaled game time. It holds at
// the end (and at the start when running backwards), and turns the object so
// its forward axis follows the path, keeping the path object's up. Without a
// path it leaves the object alone. Setting the path or the fraction places
// the object at once, so a view set up this frame is drawn in place; a
// follower built from a template places itself when it is enabled.
class SplineFollower final : public Component {
public:
    void Path(SplinePath* path);
    SplinePath* Path() const { return mPath; }

    float Frac() const { return mFrac; }
    void Frac(float frac);
    float Speed() const { return mSpeed; }
    void Speed(float unitsPerSec) { mSpeed = unitsPerSec; }
    bool IsAtEnd() const { return mFrac >= 1.0f; }

    // Whether the object is turned along the path (default on).
    bool orient = true;

    void OnEnable() override;
    void Update() override;
    // Places the object at the current fraction.
    void Apply();

private:
    friend void RegisterMotionComponents();

    // Through the path's view from the parent's space: local values only.
    // Inlined into Update, where it runs for every moving part every frame.
    [[gnu::always_inline]] inline void ApplyLocal(Transform& t, const SplinePath::SpaceView& view);
    void ApplyWorld(Transform& t);

    SplinePath* mPath = nullptr;
    float mFrac = 0.0f;
    float mSpeed = 0.0f;
    size_t mHint = 0;
    // The local placement last worked out, what it was worked out from, and
    // whether it turned the object. Products queueing and coins resting
    // keep their fraction for seconds: placing them again from these is
    // the same write without the curve.
    uint64_t mPlacedView = 0;
    float mPlacedFrac = 0.0f;
    bool mPlacedOriented = false;
    glm::vec3 mPlacedPosition{0.0f};
    glm::quat mPlacedTurn{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine
