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

void Collider::PlaceSphere(const Transform* parent) {
    // ComputeShape's sphere, written into the one already there, from the
    // local values: the object's own matrix is left for whoever reads it.
    glm::vec3 worldCenter;
    glm::vec3 scale;
    transform()->WorldPointAndScale(parent, center, worldCenter, scale);
    scale = glm::abs(scale);
    mWorldShape.PlaceSphere(worldCenter, radius * std::max(scale.x, std::max(scale.y, scale.z)));
}

const Transform* Collider::CurrentParent() const {
    const GameObject* above = gameObject()->parent();
    return above ? above->transform() : nullptr;
}

bool Collider::TakeChanges(const Transform* parent, bool force) {
    uint64_t stamp = 0;
    uint64_t parentVersion = 0;
    // A parent waiting for its matrix (rare: a floor or the car moved) is
    // brought up to date, and with it every transform above.
    if (!transform()->PlacementKey(parent, stamp, parentVersion)) {
        transform()->worldVersion();
        transform()->PlacementKey(parent, stamp, parentVersion);
    }
    // An unchanged key means an unchanged placement. A new one almost always
    // comes with a move (setters skip writes that change nothing), and in
    // the rare case it does not, the shape computed again is the same one.
    // A sphere's size and a box's radius play no part in its volume.
    const bool sphere = shape == Shape::Sphere;
    if (!force && stamp == mLastStamp && parentVersion == mLastParentVersion && mLastShape == shape &&
        mLastCenter == center && (sphere ? mLastRadius == radius : mLastSize == size))
        return false;
    mLastStamp = stamp;
    mLastParentVersion = parentVersion;
    mLastShape = shape;
    mLastCenter = center;
    mLastRadius = radius;
    mLastSize = size;
    return true;
}

bool Collider::Refresh(bool force) {
    const Transform* parent = CurrentParent();
    if (!TakeChanges(parent, force)) return false;
    if (shape == Shape::Sphere && mWorldShape.ShapeKind() == TriggerShape::Kind::Sphere) PlaceSphere(parent);
    else mWorldShape = ComputeShape();
    return true;
}

template <int Axis>
void Collider::RefreshVolumesOn(const std::vector<Collider*>& colliders, TriggerWorld& triggers) {
    for (Collider* c : colliders) {
        const Transform* parent = c->CurrentParent();
        if (!c->TakeChanges(parent, false)) continue;
        if (c->shape == Shape::Sphere && c->mWorldShape.ShapeKind() == TriggerShape::Kind::Sphere) {
            // Written straight into the trigger world, whose copy has been a
            // sphere since this one was: WorldShape reads it from there.
            glm::vec3 worldCenter;
            glm::vec3 scale;
            c->transform()->WorldPointAndScale(parent, c->center, worldCenter, scale);
            // std::abs, not glm::abs (a compare and a branch per axis): the
            // two differ only in the sign of a zero or a NaN, and the radius
            // below is made positive anyway.
            const float sx = std::abs(scale.x);
            const float sy = std::abs(scale.y);
            const float sz = std::abs(scale.z);
            const float r = std::abs(c->radius * std::max(sx, std::max(sy, sz)));
            triggers.PlaceLiveSphereOn<Axis>(c->mVolume, worldCenter, r);
            continue;
        }
        c->mWorldShape = c->ComputeShape();
        const TriggerShape& shape = c->mWorldShape;
        if (shape.ShapeKind() == TriggerShape::Kind::Sphere) triggers.MoveSphere(c->mVolume, shape.Center(), shape.Radius());
        else triggers.Update(c->mVolume, shape);
    }
}

void Collider::RefreshVolumes(const std::vector<Collider*>& colliders, TriggerWorld& triggers) {
    // One loop per sweep axis: the axis picks the entry's fields at compile
    // time instead of by index for every volume.
    switch (triggers.SweepAxis()) {
    case 0: RefreshVolumesOn<0>(colliders, triggers); break;
    case 1: RefreshVolumesOn<1>(colliders, triggers); break;
    default: RefreshVolumesOn<2>(colliders, triggers); break;
    }
}

const TriggerShape& Collider::WorldShape() const {
    if (mWorld && mVolume != TriggerWorld::kNone) return mWorld->Triggers().ShapeOf(mVolume);
    return mWorldShape;
}

} // namespace Engine
