#pragma once

#include "platform/motion/CatmullRomSpline.h"
#include "platform/scene/Component.h"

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

private:
    CatmullRomSpline mSpline;
};

} // namespace Engine
