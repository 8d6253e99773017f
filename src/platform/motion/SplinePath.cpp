/*
 * Places a curve given in the path's local space into the world or another transform's space, with
 * headings worked out ahead for each row of its arc-length table. New points only mark the curve
 * stale; building it raises mCurveVersion, which together with the transforms' world versions
 * decides whether cached results still hold. FindView maps the spans and has BuildTurns add the
 * headings, and WorldSampleAt reads the view whose space is null, meaning the world. The const
 * methods update these caches without a lock, so one path must not be queried from two threads at
 * once.
 */
#include "platform/motion/SplinePath.h"

#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// True when the matrix turns and scales alike along all axes, so that
// normalised directions mapped by its inverse are the world's turned back.
bool IsUniformSimilarity(const glm::mat4& m) {
    // The columns are the mapped axes. Their squared lengths are compared relative to the largest:
    // a scale of (1, 1, 1.01) gives 1, 1 and 1.0201, far beyond the tolerance, so it is refused.
    const glm::vec3 x(m[0]), y(m[1]), z(m[2]);
    const float lx = glm::dot(x, x), ly = glm::dot(y, y), lz = glm::dot(z, z);
    const float largest = std::max(lx, std::max(ly, lz));
    if (!(largest > 1e-20f)) return false;
    constexpr float kTol = 1e-4f;
    if (std::abs(lx - ly) > kTol * largest || std::abs(lx - lz) > kTol * largest) return false;
    return std::abs(glm::dot(x, y)) <= kTol * largest && std::abs(glm::dot(x, z)) <= kTol * largest &&
           std::abs(glm::dot(y, z)) <= kTol * largest;
}

// The left-handed look-at basis (forward +Z, right = up x forward) as a
// quaternion, with one square root on the usual branch.
glm::quat BasisToQuat(const glm::vec3& forward, const glm::vec3& up) {
    // Expects a unit forward and an up that isn't parallel to it, since parallel vectors give a
    // zero right and a division by zero. LookAlong sees to the second.
    glm::vec3 right = glm::cross(up, forward);
    right *= 1.0f / std::sqrt(glm::dot(right, right));
    const glm::vec3 newUp = glm::cross(forward, right);
    // The trace equals 4w² - 1. For the identity it is 3, so root is 2 and w is 1.
    const float trace = right.x + newUp.y + forward.z;
    if (trace > 0.0f) {
        const float root = std::sqrt(trace + 1.0f); // 2w
        const float k = 0.5f / root;
        return glm::quat(0.5f * root, (newUp.z - forward.y) * k, (forward.x - right.z) * k, (right.y - newUp.x) * k);
    }
    // With w small, the largest diagonal entry picks the component to solve for, which keeps root
    // well away from zero. A half turn about Y has the diagonal (-1, 1, -1) and takes the y branch
    // with root 2.
    if (right.x >= newUp.y && right.x >= forward.z) {
        const float root = std::sqrt(1.0f + right.x - newUp.y - forward.z); // 2x
        const float k = 0.5f / root;
        return glm::quat((newUp.z - forward.y) * k, 0.5f * root, (right.y + newUp.x) * k, (forward.x + right.z) * k);
    }
    if (newUp.y >= forward.z) {
        const float root = std::sqrt(1.0f + newUp.y - right.x - forward.z); // 2y
        const float k = 0.5f / root;
        return glm::quat((forward.x - right.z) * k, (right.y + newUp.x) * k, 0.5f * root, (newUp.z + forward.y) * k);
    }
    const float root = std::sqrt(1.0f + forward.z - right.x - newUp.y); // 2z
    const float k = 0.5f / root;
    return glm::quat((right.y - newUp.x) * k, (forward.x + right.z) * k, (newUp.z + forward.y) * k, 0.5f * root);
}

} // namespace

glm::quat SplinePath::LookAlong(const glm::vec3& direction, const glm::vec3& up, const glm::vec3& forward) {
    // Within about 2.6 degrees of up, either way, up no longer fixes the roll, and the path's
    // forward, perpendicular to up, stands in for it.
    return BasisToQuat(direction, std::abs(glm::dot(up, direction)) > 0.999f ? forward : up);
}

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints, bool closed) {
    mPoints = std::move(localPoints);
    mClosed = closed;
    // Nothing is rebuilt here, so several changes in a row cost one build.
    mBuilt = false;
}

void SplinePath::Build() const {
    mSpline.SetPoints(mPoints, mClosed);
    mBuilt = true;
    ++mCurveVersion;
}

void SplinePath::RefreshWorldFacts() const {
    // The curve is fetched before the versions are compared, because rebuilding a stale one raises
    // mCurveVersion.
    const CatmullRomSpline& spline = Spline();
    const uint64_t version = transform()->worldVersion();
    if (version == mFactsPathVersion && mCurveVersion == mFactsCurveVersion) return;
    mFactsPathVersion = version;
    mFactsCurveVersion = mCurveVersion;
    // Paths are scaled uniformly in practice; the largest axis keeps speeds
    // from overshooting when they are not.
    glm::vec3 s = glm::abs(transform()->lossyScale());
    // A length of 10 under a scale of (1, 2, 1) counts as 20, so a speed of 5 covers a quarter of
    // the path per second.
    mWorldLength = spline.Length() * std::max(s.x, std::max(s.y, s.z));
    mWorldUp = transform()->up();
    mWorldForward = transform()->forward();
}

float SplinePath::WorldLength() const {
    RefreshWorldFacts();
    return mWorldLength;
}

glm::vec3 SplinePath::WorldUp() const {
    RefreshWorldFacts();
    return mWorldUp;
}

glm::vec3 SplinePath::WorldForward() const {
    RefreshWorldFacts();
    return mWorldForward;
}

SplineSample SplinePath::WorldSampleAt(float frac) const {
    size_t hint = 0; // a wrong hint only costs a search
    return WorldSampleAt(frac, &hint);
}

SplineSample SplinePath::WorldSampleAt(float frac, size_t* hint) const {
    const CatmullRomSpline& spline = Spline();
    // The world view is usable whenever the curve has spans, so null here means there are none.
    const SpaceView* view = ViewFrom(nullptr);
    if (view == nullptr) {
        // No span: a single point or nothing.
        SplineSample out;
        out.position = transform()->TransformPoint(spline.SampleAt(frac, hint).position);
        return out;
    }
    const SplineParam p = spline.ParamAt(frac, hint);
    return view->spans[p.span].Sample(p.s);
}

// Needs the view's spans, up and forward already filled in.
void SplinePath::BuildTurns(SpaceView& view) const {
    const CatmullRomSpline& spline = Spline();
    const size_t rows = spline.RowCount();
    view.turns.assign(rows, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // An entry where the curve stops dead has no heading of its own and
    // takes its neighbour's.
    std::vector<bool> known(rows, false);
    for (size_t r = 0; r < rows; ++r) {
        const SplineParam p = spline.RowStart(r);
        const glm::vec3 d = view.spans[p.span].Derivative(p.s);
        const float len2 = glm::dot(d, d);
        // Derivatives shorter than 1e-6 are skipped, as normalising them would give noise or a
        // division by zero.
        if (!(len2 > 1e-12f)) continue;
        view.turns[r] = LookAlong(d * (1.0f / std::sqrt(len2)), view.up, view.forward);
        known[r] = true;
    }
    // Headings spread forwards first, then backwards for a gap at the start: if only rows 1 and 4
    // of five are known, 2 and 3 copy row 1, then 0 does too. With none known, all stay at the
    // identity.
    for (size_t r = 1; r < rows; ++r)
        if (!known[r] && known[r - 1]) {
            view.turns[r] = view.turns[r - 1];
            known[r] = true;
        }
    for (size_t r = rows; r-- > 1;)
        if (!known[r - 1] && known[r]) {
            view.turns[r - 1] = view.turns[r];
            known[r - 1] = true;
        }
    // Neighbours in the same hemisphere, so that blending them takes the
    // short way round.
    for (size_t r = 1; r < rows; ++r)
        if (glm::dot(view.turns[r], view.turns[r - 1]) < 0.0f) view.turns[r] = -view.turns[r];
}

const SplinePath::SpaceView* SplinePath::FindView(const Transform* space) const {
    const CatmullRomSpline& spline = Spline();
    if (spline.SpanCount() == 0) return nullptr;
    const uint64_t pathVersion = transform()->worldVersion();
    const uint64_t spaceVersion = space ? space->worldVersion() : 0;
    CachedView* slot = nullptr;
    for (CachedView& v : mViews) {
        if (v.space == space) {
            slot = &v;
            break;
        }
    }
    // A refusal is cached as well, so an unevenly scaled space isn't tested again until something
    // moves.
    if (slot && slot->pathVersion == pathVersion && slot->spaceVersion == spaceVersion &&
        slot->curveVersion == mCurveVersion) {
        mLastView = slot;
        return slot->usable ? &slot->view : nullptr;
    }
    if (slot == nullptr) {
        if (mViews.size() < kMaxViews) {
            // Reserving the full number up front keeps the slots from moving, so mLastView and
            // pointers handed out earlier stay valid as slots are added.
            if (mViews.empty()) mViews.reserve(kMaxViews);
            slot = &mViews.emplace_back();
        } else {
            // Slots are reused in turn, which overwrites a view handed out earlier; callers should
            // fetch the view anew rather than keep the pointer.
            slot = &mViews[mNextVictim];
            mNextVictim = (mNextVictim + 1) % kMaxViews;
        }
    }
    slot->space = space;
    slot->pathVersion = pathVersion;
    slot->spaceVersion = spaceVersion;
    slot->curveVersion = mCurveVersion;
    slot->usable = space == nullptr || IsUniformSimilarity(space->localToWorldMatrix());
    mLastView = slot;
    if (!slot->usable) return nullptr;

    const glm::mat4& pathToWorld = transform()->localToWorldMatrix();
    glm::mat4 toSpace = pathToWorld;
    glm::vec3 up = transform()->up();
    glm::vec3 forward = transform()->forward();
    if (space) {
        // Applied right to left: path to world, then world to space. With unrotated, unscaled
        // transforms, a path at x = 12 under a space at x = 10 ends up offset by 2.
        toSpace = glm::inverse(space->localToWorldMatrix()) * pathToWorld;
        // Directions need only the rotation undone; a uniform scale doesn't turn them.
        const glm::quat back = glm::inverse(space->rotation());
        up = back * up;
        forward = back * forward;
    }
    const auto& spans = spline.Spans();
    slot->view.spans.resize(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) slot->view.spans[i] = spans[i].Transformed(toSpace);
    slot->view.up = up;
    slot->view.forward = forward;
    BuildTurns(slot->view);
    static std::atomic<uint64_t> sViewBuilds{0};
    // The counter is shared by all paths and starts at 1, so a stamp identifies one build and
    // never equals the 0 a new follower holds.
    slot->view.stamp = ++sViewBuilds;
    const float length = WorldLength();
    // Zero stands for a path without length; a follower with positive speed then jumps to the end.
    slot->view.invWorldLength = length > 0.0f ? 1.0f / length : 0.0f;
    return &slot->view;
}

} // namespace Engine
