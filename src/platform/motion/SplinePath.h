#pragma once

#include "platform/motion/CatmullRomSpline.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// An authored path on a scene object. Control points are in the object's
// local space, so a path moves, turns and scales with its floor. Templates
// set the points and the closed flag; the curve is built from them on first
// use, so change them at run time through SetPoints.
class SplinePath final : public Component {
public:
    void SetPoints(std::vector<glm::vec3> localPoints, bool closed = false);
    // The points as authored (the curve drops consecutive duplicates).
    const std::vector<glm::vec3>& AuthoredPoints() const { return mPoints; }
    bool IsClosed() const { return Spline().IsClosed(); }
    const CatmullRomSpline& Spline() const {
        if (!mBuilt) Build();
        return mSpline;
    }

    // World length, taking the object's scale into account.
    float WorldLength() const;
    SplineSample WorldSampleAt(float frac) const;
    SplineSample WorldSampleAt(float frac, size_t* hint) const;

    // The path object's up and forward in world space, for followers.
    glm::vec3 WorldUp() const;
    glm::vec3 WorldForward() const;

    // The turn of an object heading along a unit direction, keeping up as
    // far as it can; straight along up there is no roll to keep, and forward
    // serves as the reference instead.
    static glm::quat LookAlong(const glm::vec3& direction, const glm::vec3& up, const glm::vec3& forward);

    // The curve as seen from the local space of another transform (a
    // follower's parent), so that a follower can place itself with local
    // values and no per-follower matrix work. The spans are this curve's,
    // carried into that space; up and forward are the path's, turned into it.
    // turns holds the heading at every arc-length table entry, built with
    // LookAlong: between entries a follower blends the two, which is far
    // cheaper than a look-at of its own and differs from it by a small
    // fraction of a degree (the entries are 1/16 of a span apart).
    struct SpaceView {
        std::vector<SplineSpan> spans;
        std::vector<glm::quat> turns;
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        // 1 / WorldLength(), or 0 for a path without length.
        float invWorldLength = 0.0f;
        // New at every build of a view, never reused by another: a follower
        // that has not moved since it placed itself through the same stamp
        // would place itself exactly where it already is.
        uint64_t stamp = 0;
    };
    // Null space means world space. Null when the space is scaled unevenly
    // (directions in it are then not world directions turned back) or the
    // curve has no span. Valid until the next call.
    const SpaceView* ViewFrom(const Transform* space) const {
        // Most callers in a frame ask for the space the last one asked for
        // (the products of a floor share their parent).
        const CachedView* v = mLastView;
        if (v && v->space == space && v->curveVersion == mCurveVersion && mBuilt &&
            v->pathVersion == transform()->worldVersion() && v->spaceVersion == (space ? space->worldVersion() : 0))
            return v->usable ? &v->view : nullptr;
        return FindView(space);
    }

private:
    friend void RegisterMotionComponents();

    struct CachedView {
        const Transform* space = nullptr;
        uint64_t spaceVersion = 0;
        uint64_t pathVersion = 0;
        uint64_t curveVersion = 0;
        bool usable = false;
        SpaceView view;
    };
    // Enough for a path shared by every floor of a factory (the car's drop
    // path takes coins parented under each floor's spout): fewer made the
    // floors evict each other's views and rebuild them every frame.
    static constexpr size_t kMaxViews = 16;

    const SpaceView* FindView(const Transform* space) const;
    void Build() const;
    void BuildTurns(SpaceView& view) const;
    void RefreshWorldFacts() const;

    // Authored state, as templates and clones set it.
    std::vector<glm::vec3> mPoints;
    bool mClosed = false;

    mutable CatmullRomSpline mSpline;
    mutable bool mBuilt = false;
    mutable uint64_t mCurveVersion = 1;

    // World-space facts, recomputed only when the object's world matrix is:
    // hundreds of followers read them every frame.
    mutable uint64_t mFactsPathVersion = 0;
    mutable uint64_t mFactsCurveVersion = 0;
    mutable float mWorldLength = 0.0f;
    mutable glm::vec3 mWorldUp{0.0f, 1.0f, 0.0f};
    mutable glm::vec3 mWorldForward{0.0f, 0.0f, 1.0f};

    mutable std::vector<CachedView> mViews;
    // Room for kMaxViews is reserved with the first view, so slots stay put.
    mutable const CachedView* mLastView = nullptr;
    mutable size_t mNextVictim = 0;
};

} // namespace Engine
