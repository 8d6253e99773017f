#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

void Collider::OnEnable() {
    if (gameObject() && gameObject()->scene()) PhysicsWorld::EnsureIn(*gameObject()->scene()).AddCollider(this);
}

void Collider::OnDisable() {
    if (mWorld) mWorld->RemoveCollider(this);
}

TriggerShape Collider::ComputeShape() const {
    const Transform* t = transform();
    glm::vec3 scale = glm::abs(t->lossyScale());
    glm::vec3 worldCenter = t->TransformPoint(center);
    if (shape == Shape::Sphere) {
        return TriggerShape::Sphere(worldCenter, radius * std::max(scale.x, std::max(scale.y, scale.z)));
    }
    return TriggerShape::Box(worldCenter, size * 0.5f * scale, t->rotation());
}

void Collider::PlaceSphere() {
    // ComputeShape's sphere, written into the one already there, from the
    // local values: the object's own matrix is left for whoever reads it.
    glm::vec3 worldCenter;
    glm::vec3 scale;
    transform()->WorldPointAndScale(center, worldCenter, scale);
    scale = glm::abs(scale);
    mWorldShape.PlaceSphere(worldCenter, radius * std::max(scale.x, std::max(scale.y, scale.z)));
}

bool Collider::Refresh(bool force) {
    const Transform* t = transform();
    uint64_t stamp = 0;
    uint64_t parentVersion = 0;
    // A parent waiting for its matrix (rare: a floor or the car moved) is
    // brought up to date, and with it every transform above.
    if (!t->PlacementKey(stamp, parentVersion)) {
        t->worldVersion();
        t->PlacementKey(stamp, parentVersion);
    }
    const bool sameParams =
        mLastShape == shape && mLastCenter == center && mLastRadius == radius && mLastSize == size;
    // An unchanged key means an unchanged placement. A new one almost always
    // comes with a move (setters skip writes that change nothing), and in
    // the rare case it does not, the shape computed again is the same one.
    if (!force && sameParams && stamp == mLastStamp && parentVersion == mLastParentVersion) return false;
    mLastStamp = stamp;
    mLastParentVersion = parentVersion;
    mLastShape = shape;
    mLastCenter = center;
    mLastRadius = radius;
    mLastSize = size;
    if (shape == Shape::Sphere && mWorldShape.ShapeKind() == TriggerShape::Kind::Sphere) PlaceSphere();
    else mWorldShape = ComputeShape();
    return true;
}

} // namespace Engine
