#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod can land on 360 after the add for tiny negatives.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// Shared by all transforms so that a transform freed and another allocated at
// the same address can never present an old version.
uint64_t sWorldVersions = 0;
uint64_t sPlacementStamps = 0;

} // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // For M = Ry * Rx * Rz: M12 = -sin x, M10 / M11 give z, M02 / M22 give y.
    // glm is column-major: M[row][col] is m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::MarkDirty() {
    mPlacementStamp = ++sPlacementStamps;
    mPositionCurrent = false;
    if (mDirty) return;
    mDirty = true;
    if (!mChildClean) return;
    mChildClean = false;
    for (const auto& child : gameObject()->mChildren) child->mTransform->MarkDirty();
}

void Transform::Recompute() const {
    // Translate * rotate * scale written out column by column: the same
    // entries without two full 4x4 products on every recompute.
    const glm::mat3 r = glm::mat3_cast(mLocalRotation);
    const glm::mat4 local(glm::vec4(r[0] * mLocalScale.x, 0.0f), glm::vec4(r[1] * mLocalScale.y, 0.0f),
                          glm::vec4(r[2] * mLocalScale.z, 0.0f), glm::vec4(mLocalPosition, 1.0f));
    if (const Transform* p = parent()) {
        mWorld = p->localToWorldMatrix() * local;
        p->mChildClean = true;
        mWorldScale = p->lossyScale() * mLocalScale;
    } else {
        mWorld = local;
        mWorldScale = mLocalScale;
    }
    mWorldVersion = ++sWorldVersions;
    mDirty = false;
    mPositionCurrent = false;
    mInverseStale = true;
    mRotationStale = true;
}

void Transform::WorldPlacement(glm::vec3& position, glm::quat& rotation) const {
    if (!mDirty) {
        position = glm::vec3(mWorld[3]);
        rotation = this->rotation();
    } else if (const Transform* p = parent()) {
        // Column 3 of parent * local, summed in the order the matrix product uses.
        const glm::mat4& m = p->localToWorldMatrix();
        position = glm::vec3(m[0] * mLocalPosition.x + m[1] * mLocalPosition.y + m[2] * mLocalPosition.z +
                             m[3] * 1.0f);
        rotation = p->rotation() * mLocalRotation;
    } else {
        position = mLocalPosition;
        rotation = mLocalRotation;
    }
}

// Each setter leaves the transform clean when nothing changes: a product
// waiting in a queue is placed at the same spot every frame, and its world
// matrix, its children and its volume then cost nothing.
void Transform::localPosition(const glm::vec3& value) {
    if (value == mLocalPosition) return;
    mLocalPosition = value;
    MarkDirty();
}

void Transform::localRotation(const glm::quat& value) {
    const glm::quat unit = glm::normalize(value);
    if (unit == mLocalRotation) return;
    mLocalRotation = unit;
    MarkDirty();
}

void Transform::localScale(const glm::vec3& value) {
    if (value == mLocalScale) return;
    mLocalScale = value;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    const glm::quat unit = glm::normalize(rotation);
    if (position == mLocalPosition && unit == mLocalRotation) return;
    mLocalPosition = position;
    mLocalRotation = unit;
    MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (mDirty) Recompute();
    return mWorld;
}

bool Transform::PlacementKey(uint64_t& own, uint64_t& parentVersion) const {
    return PlacementKey(parent(), own, parentVersion);
}

namespace {

// The columns of glm::mat3_cast(q), with its own expressions, for a reader
// that needs one column and not nine entries.
glm::vec3 RotationColumn0(const glm::quat& q) {
    return {1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z), 2.0f * (q.x * q.z - q.w * q.y)};
}
glm::vec3 RotationColumn1(const glm::quat& q) {
    return {2.0f * (q.x * q.y - q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z), 2.0f * (q.y * q.z + q.w * q.x)};
}
glm::vec3 RotationColumn2(const glm::quat& q) {
    return {2.0f * (q.x * q.z + q.w * q.y), 2.0f * (q.y * q.z - q.w * q.x), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)};
}

// Four floats worked on at once. Each lane is the same IEEE operation glm
// does on one coordinate, in the same order, so the results are the same to
// the bit; glm itself works coordinate by coordinate here.
using Lanes = float __attribute__((vector_size(16)));

Lanes LanesOf(const glm::vec4& v) {
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    return lanes;
}

// m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * w, summed left to right:
// a parent's matrix applied to a column (w = 0) or a point (w = 1) as the
// world placement reads it.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& v, float w) {
    const Lanes sum = LanesOf(m[0]) * v.x + LanesOf(m[1]) * v.y + LanesOf(m[2]) * v.z + LanesOf(m[3]) * w;
    return {sum[0], sum[1], sum[2]};
}

// glm's matrix times vector for the point (v, 1), in lanes: the same
// products, summed as (m0 x + m1 y) + (m2 z + m3 w) as glm sums them. Every
// body's move and every coin's target goes through one of these.
glm::vec3 MatrixTimesPoint(const glm::mat4& m, const glm::vec3& v) {
    const Lanes sum = (LanesOf(m[0]) * v.x + LanesOf(m[1]) * v.y) + (LanesOf(m[2]) * v.z + LanesOf(m[3]) * 1.0f);
    return {sum[0], sum[1], sum[2]};
}

// A rotation column times the local scale on its axis, taken through the
// parent's matrix as a column (w = 0) when there is a parent, in lanes.
Lanes ScaledColumn(const glm::mat4* parent, const glm::vec3& rotation, float scale) {
    const glm::vec3 l = rotation * scale;
    if (parent == nullptr) return Lanes{l.x, l.y, l.z, 0.0f};
    const glm::mat4& m = *parent;
    return LanesOf(m[0]) * l.x + LanesOf(m[1]) * l.y + LanesOf(m[2]) * l.z + LanesOf(m[3]) * 0.0f;
}

} // namespace

void Transform::WorldPointAndScale(const glm::vec3& local, glm::vec3& point, glm::vec3& scale) const {
    if (!mDirty) {
        point = TransformPoint(local);
        scale = mWorldScale;
        return;
    }
    const glm::vec3 origin = WorldOrigin(); // makes the parent's matrix current
    const Transform* p = parent();
    scale = p ? p->mWorldScale * mLocalScale : mLocalScale;
    const glm::mat4* pm = p ? &p->mWorld : nullptr;
    // The columns Recompute would build, each summed in the order of the
    // matrix product, then the point in the order of matrix times vector.
    // A column a zero coordinate multiplies is left out: it adds a zero,
    // which can at most turn the sign of a coordinate that is zero. Worked
    // in four lanes, each the same IEEE operation on one coordinate that
    // the vector arithmetic would do, and written out per axis: this runs
    // for every moving volume on every step.
    Lanes part0 = {0.0f, 0.0f, 0.0f, 0.0f};
    Lanes part1 = part0;
    Lanes part2 = part0;
    if (local.x != 0.0f) part0 = ScaledColumn(pm, RotationColumn0(mLocalRotation), mLocalScale.x) * local.x;
    if (local.y != 0.0f) part1 = ScaledColumn(pm, RotationColumn1(mLocalRotation), mLocalScale.y) * local.y;
    if (local.z != 0.0f) part2 = ScaledColumn(pm, RotationColumn2(mLocalRotation), mLocalScale.z) * local.z;
    const Lanes sum = (part0 + part1) + (part2 + Lanes{origin.x, origin.y, origin.z, 0.0f});
    point = glm::vec3(sum[0], sum[1], sum[2]);
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    const glm::mat4& world = localToWorldMatrix();
    if (mInverseStale) {
        mWorldInverse = glm::inverse(world);
        mInverseStale = false;
    }
    return mWorldInverse;
}

const glm::vec3& Transform::ComputeWorldOrigin() const {
    if (const Transform* p = parent()) {
        // Column 3 of parent * local, summed in the order the matrix product uses.
        mWorldPosition = Apply(p->localToWorldMatrix(), mLocalPosition, 1.0f);
        // From now on the parent's moves must reach this one.
        p->mChildClean = true;
    } else {
        mWorldPosition = mLocalPosition;
    }
    mPositionCurrent = true;
    return mWorldPosition;
}

glm::vec3 Transform::position() const {
    if (!mDirty) return glm::vec3(mWorld[3]);
    return WorldOrigin();
}

void Transform::position(const glm::vec3& world) {
    if (const Transform* p = parent()) localPosition(p->InverseTransformPoint(world));
    else localPosition(world);
}

glm::quat Transform::rotation() const {
    if (mDirty) Recompute();
    if (mRotationStale) {
        // The parent's rotation as of now is the one the matrix was built
        // from: any change since would have marked this transform dirty.
        const Transform* p = parent();
        mWorldRotation = p ? p->rotation() * mLocalRotation : mLocalRotation;
        mRotationStale = false;
    }
    return mWorldRotation;
}

void Transform::rotation(const glm::quat& world) {
    if (const Transform* p = parent()) localRotation(glm::inverse(p->rotation()) * world);
    else localRotation(world);
}

glm::vec3 Transform::lossyScale() const {
    if (mDirty) Recompute();
    return mWorldScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return MatrixTimesPoint(localToWorldMatrix(), local); }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return MatrixTimesPoint(worldToLocalMatrix(), world);
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    if (worldSpace) position(position() + delta);
    else position(position() + rotation() * delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    if (worldSpace) rotation(q * rotation());
    else localRotation(mLocalRotation * q);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->Find(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    return gameObject() == ancestor->gameObject() || gameObject()->IsDescendantOf(ancestor->gameObject());
}

Transform* Transform::root() const {
    GameObject* o = gameObject();
    while (o->parent()) o = o->parent();
    return o->transform();
}

} // namespace Engine
