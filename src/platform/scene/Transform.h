#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace Engine {

// Placement of a game object relative to its parent: position, rotation and
// scale. World values are derived through the parents and cached; a change
// marks the object and its descendants dirty and they are recomputed on the
// next read.
//
// Euler angles are in degrees and applied about Z, then X, then Y
// (q = Y * X * Z); reading them back gives angles in [0, 360).
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return mLocalPosition; }
    void localPosition(const glm::vec3& value);
    glm::quat localRotation() const { return mLocalRotation; }
    void localRotation(const glm::quat& value);
    glm::vec3 localEulerAngles() const { return QuatToEuler(mLocalRotation); }
    void localEulerAngles(const glm::vec3& degrees) { localRotation(EulerToQuat(degrees)); }
    glm::vec3 localScale() const { return mLocalScale; }
    void localScale(const glm::vec3& value);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // The same for a rotation already of unit length (built by a look-at or
    // read from another transform): per-frame movers skip the normalisation.
    void SetLocalPositionAndUnitRotation(const glm::vec3& position, const glm::quat& unitRotation) {
        if (position == mLocalPosition && unitRotation == mLocalRotation) return;
        mLocalPosition = position;
        mLocalRotation = unitRotation;
        MarkDirty();
    }

    glm::vec3 position() const;
    void position(const glm::vec3& world);
    glm::quat rotation() const;
    void rotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void eulerAngles(const glm::vec3& degrees) { rotation(EulerToQuat(degrees)); }
    // World scale as far as a scale can describe it (exact without skew).
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    // Changes whenever the world matrix is recomputed, and is never reused
    // by another transform, so a cache of world-space data can compare it
    // instead of the whole matrix. Brings the matrix up to date first.
    uint64_t worldVersion() const {
        if (mDirty) Recompute();
        return mWorldVersion;
    }
    // What the world placement depends on, as two numbers that change
    // whenever it may have moved: this transform's own stamp (a change of
    // its local values, or a parent's move that reached it) and the parent's
    // world version. Known only while the parent's matrix is current (always
    // without a parent); false otherwise, and worldVersion() is the way then.
    bool PlacementKey(uint64_t& own, uint64_t& parentVersion) const;
    // The same for a caller that already holds the parent (null at a root):
    // the physics step asks it of every volume on every step.
    bool PlacementKey(const Transform* parent, uint64_t& own, uint64_t& parentVersion) const {
        if (parent && parent->mDirty) return false;
        own = mPlacementStamp;
        parentVersion = parent ? parent->mWorldVersion : 0;
        return true;
    }
    // A local point in world space and the lossy scale, exactly as
    // TransformPoint and lossyScale give them, without computing this
    // transform's matrix: headless, the matrices of most moving parts are
    // read by nobody but their trigger volume. Only after PlacementKey
    // succeeded (the parent's matrix current).
    void WorldPointAndScale(const glm::vec3& local, glm::vec3& point, glm::vec3& scale) const;
    // WorldPointAndScale for a caller that holds the parent (null at a root),
    // after PlacementKey(parent, ...) succeeded. A volume centred on its
    // object (every coin) needs only the object's world origin, often worked
    // out already this frame (the same point: the zero columns it leaves out
    // could only turn the sign of a zero coordinate).
    void WorldPointAndScale(const Transform* parent, const glm::vec3& local, glm::vec3& point, glm::vec3& scale) const {
        if (!mDirty || local.x != 0.0f || local.y != 0.0f || local.z != 0.0f) {
            WorldPointAndScale(local, point, scale);
            return;
        }
        scale = parent ? parent->mWorldScale * mLocalScale : mLocalScale;
        point = WorldOrigin();
    }
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Moves by delta in the object's own axes, or in world axes.
    void Translate(const glm::vec3& delta, bool worldSpace = false);
    // Rotates by Euler degrees about the object's own axes, or world axes.
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);

    // Hierarchy, mirrored from the game object for convenience.
    Transform* parent() const;
    void parent(Transform* newParent) { SetParent(newParent, true); }
    // Keeps the world placement when worldPositionStays, else keeps the local
    // values (so the object moves with its new parent).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by relative path "A/B/C"; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;

    void MarkDirty();
    void Recompute() const;
    // World position and rotation exactly as Recompute would give them, but
    // without caching: for a caller about to replace the local values, which
    // would make the cache stale at once.
    void WorldPlacement(glm::vec3& position, glm::quat& rotation) const;
    // The matrix's column 3 (parent * local position), brought up to date
    // without the matrix; the parent's matrix is made current first.
    const glm::vec3& WorldOrigin() const {
        if (mPositionCurrent) return mWorldPosition;
        return ComputeWorldOrigin();
    }
    const glm::vec3& ComputeWorldOrigin() const;

    glm::vec3 mLocalPosition{0.0f};
    glm::quat mLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 mLocalScale{1.0f};

    // Invariant: a dirty transform has only dirty descendants, so marking can
    // stop at the first one already dirty.
    mutable bool mDirty = true;
    // Some child recomputed since this one was last marked: only then can a
    // child be clean, so only then does marking visit the children. Most
    // moving parts' children (a product's model and limbs, headless) are
    // never read and stay dirty, and their walk was most of a move's cost.
    mutable bool mChildClean = false;
    mutable glm::mat4 mWorld{1.0f};
    // Worked out on the first read after a recompute: most moving parts'
    // world rotations (products and coins, headless) are never read, and the
    // matrix, which their volumes need, does not need it.
    mutable bool mRotationStale = true;
    mutable glm::quat mWorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The parents' scales times this one's: re-parenting reads it for every
    // pooled object, and a walk up the parents each time added up.
    mutable glm::vec3 mWorldScale{1.0f};
    mutable uint64_t mWorldVersion = 0;
    // Changes at every mark, before the already-dirty early out: a volume
    // placed from the local values sees every change, matrix or not.
    uint64_t mPlacementStamp = 0;
    // The world position alone, while the matrix waits: products compare
    // their distances every frame, and one column of the matrix costs a
    // fraction of all four. Valid while mPositionCurrent; a transform whose
    // position was read this way is walked into by its parent's marks.
    mutable bool mPositionCurrent = false;
    mutable glm::vec3 mWorldPosition{0.0f};
    // The inverse of mWorld, computed on first use after each recompute:
    // re-parenting under a parent that does not move (the pool root, a
    // floor) then costs no matrix inversion.
    mutable bool mInverseStale = true;
    mutable glm::mat4 mWorldInverse{1.0f};
};

} // namespace Engine
