#include "platform/motion/SplineFollower.h"

#include "platform/Time.h"
#include "platform/motion/SplinePath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

void SplineFollower::Path(SplinePath* path) {
    mPath = path;
    mHint = 0;
    if (mPath) {
        WakeUpdate();
        Apply();
    }
}

void SplineFollower::Frac(float frac) {
    mFrac = frac >= 0.0f ? std::min(frac, 1.0f) : 0.0f;
    if (mPath) Apply();
}

void SplineFollower::OnEnable() {
    // Templates and clones set the fields without the setters.
    mFrac = mFrac >= 0.0f ? std::min(mFrac, 1.0f) : 0.0f;
    if (mPath && !mPath->IsDestroyed()) {
        WakeUpdate();
        Apply();
    }
}

void SplineFollower::ApplyLocal(Transform& t, const SplinePath::SpaceView& view) {
    if (view.stamp == mPlacedView && mFrac == mPlacedFrac && orient == mPlacedOriented) {
        if (orient) t.SetLocalPositionAndUnitRotation(mPlacedPosition, mPlacedTurn);
        else t.localPosition(mPlacedPosition);
        return;
    }
    const SplineParam p = mPath->Spline().ParamAt(mFrac, &mHint);
    const glm::vec3 position = view.spans[p.span].Position(p.s);
    mPlacedView = view.stamp;
    mPlacedFrac = mFrac;
    mPlacedOriented = orient;
    mPlacedPosition = position;
    if (!orient) {
        t.localPosition(position);
        return;
    }
    // Blend the headings of the table entries on either side (same
    // hemisphere by construction), then bring the result back to unit length.
    const glm::quat& q0 = view.turns[p.row];
    const glm::quat& q1 = view.turns[p.row + 1];
    const float w0 = 1.0f - p.u;
    glm::quat q(q0.w * w0 + q1.w * p.u, q0.x * w0 + q1.x * p.u, q0.y * w0 + q1.y * p.u, q0.z * w0 + q1.z * p.u);
    const float len2 = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    q *= 1.0f / std::sqrt(len2);
    mPlacedTurn = q;
    t.SetLocalPositionAndUnitRotation(position, q);
}

void SplineFollower::Update() {
    if (mPath == nullptr || mPath->IsDestroyed()) {
        // Coins resting in the car and products on the stair have no path
        // for seconds: nothing to call until the next one is set.
        mPath = nullptr;
        SleepUpdate();
        return;
    }
    Transform& t = *transform();
    const SplinePath::SpaceView* view = mPath->ViewFrom(t.parent());
    if (mSpeed != 0.0f) {
        const float invLength = view ? view->invWorldLength : mPath->WorldLength() > 0.0f ? 1.0f / mPath->WorldLength() : 0.0f;
        if (invLength > 0.0f) {
            mFrac = std::clamp(mFrac + mSpeed * Time::deltaTime() * invLength, 0.0f, 1.0f);
        } else if (mSpeed > 0.0f) {
            mFrac = 1.0f; // a single point is reached at once
        }
    }
    if (view) ApplyLocal(t, *view);
    else ApplyWorld(t);
}

void SplineFollower::Apply() {
    if (mPath == nullptr) return;
    Transform& t = *transform();
    if (const SplinePath::SpaceView* view = mPath->ViewFrom(t.parent())) ApplyLocal(t, *view);
    else ApplyWorld(t);
}

void SplineFollower::ApplyWorld(Transform& t) {
    // A parent scaled unevenly, or a path without length.
    SplineSample s = mPath->WorldSampleAt(mFrac, &mHint);
    if (!orient || glm::dot(s.tangent, s.tangent) < 0.5f) {
        t.position(s.position);
        return;
    }
    const glm::quat rot = SplinePath::LookAlong(s.tangent, mPath->WorldUp(), mPath->WorldForward());
    t.position(s.position);
    t.rotation(rot);
}

} // namespace Engine
