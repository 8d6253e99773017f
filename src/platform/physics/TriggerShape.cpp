/*
 * Builds spheres and oriented boxes in world space and answers overlap, containment and bounds
 * queries about them. Overlaps picks a pair test by the two kinds; tests with a sphere or a point
 * compare squared distances, while two boxes are tested by projection onto candidate axes. Sizes
 * and axes are normalised by the factories, and the tests rely on that.
 */
#include "platform/physics/TriggerShape.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

TriggerShape TriggerShape::Sphere(glm::vec3 center, float radius) {
    TriggerShape s;
    s.mKind = Kind::Sphere;
    s.mCenter = center;
    // SphereSphere adds radii before squaring, so a sign would matter: 3 and -1 would reach 2
    // instead of 4.
    s.mRadius = std::abs(radius);
    return s;
}

TriggerShape TriggerShape::Box(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation) {
    TriggerShape s;
    s.mKind = Kind::Box;
    s.mCenter = center;
    // A negative half extent would give std::clamp a low bound above its high one, which is
    // undefined.
    s.mHalf = glm::abs(halfExtents);
    // Dot products with these columns are read as distances, which holds only for unit axes.
    s.mAxes = glm::mat3_cast(glm::normalize(rotation));
    return s;
}

Aabb TriggerShape::BoxBounds() const {
    // Projection of the box's half axes onto the world axes.
    glm::mat3 absAxes(glm::abs(mAxes[0]), glm::abs(mAxes[1]), glm::abs(mAxes[2]));
    // A unit half-extent box turned 45 degrees about z gets (1.414, 1.414, 1).
    const glm::vec3 extent = absAxes * mHalf;
    return Aabb{mCenter - extent, mCenter + extent};
}

glm::vec3 TriggerShape::ClosestPointInBox(glm::vec3 point) const {
    glm::vec3 d = point - mCenter;
    glm::vec3 result = mCenter;
    for (int i = 0; i < 3; ++i) {
        // With a half extent of 2, an offset of 5 along the axis becomes 2, while 1 stays 1, so an
        // inside point comes back as itself up to rounding.
        float dist = std::clamp(glm::dot(d, mAxes[i]), -mHalf[i], mHalf[i]);
        result += dist * mAxes[i];
    }
    return result;
}

bool TriggerShape::Contains(glm::vec3 point) const {
    if (mKind == Kind::Sphere) {
        glm::vec3 d = point - mCenter;
        return glm::dot(d, d) <= mRadius * mRadius;
    }
    glm::vec3 closest = ClosestPointInBox(point);
    glm::vec3 d = point - closest;
    // Rebuilding the point from the axes leaves rounding error even inside the box, so a gap of up
    // to about 1e-6 units is accepted.
    return glm::dot(d, d) <= 1e-12f;
}

bool TriggerShape::SphereSphere(const TriggerShape& a, const TriggerShape& b) {
    glm::vec3 d = a.mCenter - b.mCenter;
    float r = a.mRadius + b.mRadius;
    return glm::dot(d, d) <= r * r;
}

bool TriggerShape::SphereBox(const TriggerShape& sphere, const TriggerShape& box) {
    glm::vec3 d = sphere.mCenter - box.ClosestPointInBox(sphere.mCenter);
    return glm::dot(d, d) <= sphere.mRadius * sphere.mRadius;
}

bool TriggerShape::BoxBox(const TriggerShape& a, const TriggerShape& b) {
    // Separating axis test over the 3 + 3 face normals and 9 edge crossings.
    constexpr float kEpsilon = 1e-6f;
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.mAxes[i], b.mAxes[j]);
            // Near-parallel edges give near-zero cross products; the epsilon
            // keeps those axes from reporting a false separation.
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    }
    glm::vec3 tWorld = b.mCenter - a.mCenter;
    glm::vec3 t(glm::dot(tWorld, a.mAxes[0]), glm::dot(tWorld, a.mAxes[1]), glm::dot(tWorld, a.mAxes[2]));
    const glm::vec3& ea = a.mHalf;
    const glm::vec3& eb = b.mHalf;

    for (int i = 0; i < 3; ++i) {
        float ra = ea[i];
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float rb = eb[j];
        // t is expressed in a's axes, so the offset is projected onto b's axis j through r.
        float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(dist) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's axis i crossed with b's axis j. It is perpendicular to both, so only
            // the other two half extents of each box add to its reach.
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

bool TriggerShape::Overlaps(const TriggerShape& other) const {
    if (mKind == Kind::Sphere && other.mKind == Kind::Sphere) return SphereSphere(*this, other);
    if (mKind == Kind::Sphere) return SphereBox(*this, other);
    // SphereBox needs the sphere first; swapping the sides is fine because overlap is symmetric.
    if (other.mKind == Kind::Sphere) return SphereBox(other, *this);
    return BoxBox(*this, other);
}

} // namespace Engine
