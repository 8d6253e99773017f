#include "platform/motion/SplinePath.h"

#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints, bool closed) {
    mSpline.SetPoints(std::move(localPoints), closed);
    mCacheValid = false;
}

void SplinePath::RefreshCache() const {
    const glm::mat4& m = transform()->localToWorldMatrix();
    if (mCacheValid && std::memcmp(&m, &mCachedMatrix, sizeof(glm::mat4)) == 0) return;
    mCachedMatrix = m;
    mCacheValid = true;
    // Paths are scaled uniformly in practice; the largest axis keeps speeds
    // from overshooting when they are not.
    glm::vec3 s = glm::abs(transform()->lossyScale());
    mCachedLength = mSpline.Length() * std::max(s.x, std::max(s.y, s.z));
    mCachedUp = transform()->up();
    mCachedForward = transform()->forward();
}

float SplinePath::WorldLength() const {
    RefreshCache();
    return mCachedLength;
}

glm::vec3 SplinePath::WorldUp() const {
    RefreshCache();
    return mCachedUp;
}

glm::vec3 SplinePath::WorldForward() const {
    RefreshCache();
    return mCachedForward;
}

SplineSample SplinePath::WorldSampleAt(float frac) const {
    size_t hint = 0;
    return WorldSampleAt(frac, &hint);
}

SplineSample SplinePath::WorldSampleAt(float frac, size_t* hint) const {
    SplineSample local = mSpline.SampleAt(frac, hint);
    const glm::mat4& m = transform()->localToWorldMatrix();
    SplineSample out;
    out.position = glm::vec3(m * glm::vec4(local.position, 1.0f));
    glm::vec3 dir = glm::vec3(m * glm::vec4(local.tangent, 0.0f));
    float len2 = glm::dot(dir, dir);
    out.tangent = len2 > 1e-12f ? dir / std::sqrt(len2) : glm::vec3(0.0f);
    return out;
}

} // namespace Engine
