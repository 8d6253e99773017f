#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>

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

bool Collider::Refresh(bool force) {
    const Transform* t = transform();
    const uint64_t version = t->worldVersion();
    const bool sameParams =
        mLastShape == shape && mLastCenter == center && mLastRadius == radius && mLastSize == size;
    // An unchanged version means an unchanged matrix, without comparing it.
    if (!force && sameParams && version == mLastVersion) return false;
    mLastVersion = version;
    const glm::mat4& m = t->localToWorldMatrix();
    const bool same = !force && sameParams && std::memcmp(&m, &mLastMatrix, sizeof(glm::mat4)) == 0;
    if (same) return false;
    mLastMatrix = m;
    mLastShape = shape;
    mLastCenter = center;
    mLastRadius = radius;
    mLastSize = size;
    mWorldShape = ComputeShape();
    return true;
}

} // namespace Engine
