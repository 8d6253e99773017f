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
    // ComputeShape's sphere, written into the one already there.
    const Transform* t = transform();
    const glm::vec3 scale = glm::abs(t->lossyScale());
    mWorldShape.PlaceSphere(t->TransformPoint(center), radius * std::max(scale.x, std::max(scale.y, scale.z)));
}

bool Collider::Refresh(bool force) {
    const uint64_t version = transform()->worldVersion();
    const bool sameParams =
        mLastShape == shape && mLastCenter == center && mLastRadius == radius && mLastSize == size;
    // An unchanged version means an unchanged matrix. A new version almost
    // always comes with a moved one (setters skip writes that change
    // nothing), and in the rare case it does not, the shape computed again
    // is the same one: comparing the whole matrix cost more than it saved.
    if (!force && sameParams && version == mLastVersion) return false;
    mLastVersion = version;
    mLastShape = shape;
    mLastCenter = center;
    mLastRadius = radius;
    mLastSize = size;
    if (shape == Shape::Sphere && mWorldShape.ShapeKind() == TriggerShape::Kind::Sphere) PlaceSphere();
    else mWorldShape = ComputeShape();
    return true;
}

} // namespace Engine
