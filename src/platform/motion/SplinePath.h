#pragma once

#include "platform/motion/CatmullRomSpline.h"
#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace Engine {

// An authored path on a scene object. Control points are in the object's
// local space, so a path moves, turns and scales with its floor.
class SplinePath final : public Component {
public:
    void SetPoints(std::vector<glm::vec3> localPoints, bool closed = false);
    const CatmullRomSpline& Spline() const { return mSpline; }

    // World length, taking the object's scale into account.
    float WorldLength() const;
    SplineSample WorldSampleAt(float frac) const;
    SplineSample WorldSampleAt(float frac, size_t* hint) const;

    // The path object's up and forward in world space, for followers.
    glm::vec3 WorldUp() const;
    glm::vec3 WorldForward() const;

private:
    // World-space facts derived from the object's matrix, recomputed only
    // when the matrix changes: hundreds of followers read them every frame.
    void RefreshCache() const;

    CatmullRomSpline mSpline;
    mutable glm::mat4 mCachedMatrix{0.0f};
    mutable float mCachedLength = 0.0f;
    mutable glm::vec3 mCachedUp{0.0f, 1.0f, 0.0f};
    mutable glm::vec3 mCachedForward{0.0f, 0.0f, 1.0f};
    mutable bool mCacheValid = false;
};

} // namespace Engine
