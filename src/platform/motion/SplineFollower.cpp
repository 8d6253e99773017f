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
    if (mPath) Apply();
}

void SplineFollower::Frac(float frac) {
    mFrac = frac >= 0.0f ? std::min(frac, 1.0f) : 0.0f;
    if (mPath) Apply();
}

void SplineFollower::Update() {
    if (mPath == nullptr || mPath->IsDestroyed()) {
        mPath = nullptr;
        return;
    }
    if (mSpeed != 0.0f) {
        float length = mPath->WorldLength();
        if (length > 0.0f) {
            mFrac = std::clamp(mFrac + mSpeed * Time::deltaTime() / length, 0.0f, 1.0f);
        } else if (mSpeed > 0.0f) {
            mFrac = 1.0f; // a single point is reached at once
        }
    }
    Apply();
}

void SplineFollower::Apply() {
    if (mPath == nullptr) return;
    SplineSample s = mPath->WorldSampleAt(mFrac, &mHint);
    Transform* t = transform();
    if (!orient || glm::dot(s.tangent, s.tangent) < 0.5f) {
        t->position(s.position);
        return;
    }
    glm::vec3 up = mPath->WorldUp();
    // Straight up or down the path's up axis there is no roll to keep: use
    // the path's forward as the reference instead.
    if (std::abs(glm::dot(up, s.tangent)) > 0.999f) up = mPath->WorldForward();
    glm::quat rot = glm::quatLookAtLH(s.tangent, up);
    if (t->parent() == nullptr) {
        t->SetLocalPositionAndRotation(s.position, rot); // one dirty mark, not two
    } else {
        t->position(s.position);
        t->rotation(rot);
    }
}

} // namespace Engine
