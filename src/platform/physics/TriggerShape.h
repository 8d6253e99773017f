#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace Engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
};

// A trigger volume in world space: a sphere or an oriented box. Touching
// surfaces count as overlapping, so a coin resting exactly against another
// is still seen.
class TriggerShape {
public:
    enum class Kind { Sphere, Box };

    static TriggerShape Sphere(glm::vec3 center, float radius);
    static TriggerShape Box(glm::vec3 center, glm::vec3 halfExtents,
                            glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // Moves and resizes a sphere in place: the same volume Sphere would
    // build, without building it (moving volumes are set every step).
    void PlaceSphere(glm::vec3 center, float radius) {
        mCenter = center;
        mRadius = std::abs(radius);
    }

    Kind ShapeKind() const { return mKind; }
    const glm::vec3& Center() const { return mCenter; }
    float Radius() const { return mRadius; }
    const glm::vec3& HalfExtents() const { return mHalf; }
    // Columns are the box's unit axes in world space.
    const glm::mat3& Axes() const { return mAxes; }

    Aabb Bounds() const {
        if (mKind == Kind::Sphere) return Aabb{mCenter - glm::vec3(mRadius), mCenter + glm::vec3(mRadius)};
        return BoxBounds();
    }
    bool Overlaps(const TriggerShape& other) const;
    bool Contains(glm::vec3 point) const;

private:
    Aabb BoxBounds() const;
    static bool SphereSphere(const TriggerShape& a, const TriggerShape& b);
    static bool SphereBox(const TriggerShape& sphere, const TriggerShape& box);
    static bool BoxBox(const TriggerShape& a, const TriggerShape& b);
    glm::vec3 ClosestPointInBox(glm::vec3 point) const;

    Kind mKind = Kind::Sphere;
    glm::vec3 mCenter{0.0f};
    float mRadius = 0.0f;
    glm::vec3 mHalf{0.0f};
    glm::mat3 mAxes{1.0f};
};

} // namespace Engine
