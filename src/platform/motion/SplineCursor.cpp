#include "platform/motion/SplineCursor.h"

#include <algorithm>

namespace Engine {

void SplineCursor::SetPath(const CatmullRomSpline* path) {
    mPath = path;
    mHint = 0;
}

void SplineCursor::Frac(float frac) {
    mFrac = frac >= 0.0f ? std::min(frac, 1.0f) : 0.0f; // NaN lands on 0
}

void SplineCursor::Advance(float deltaSecs) {
    if (mPath == nullptr) return;
    float length = mPath->Length();
    if (length <= 0.0f) {
        // A single point is reached as soon as it is set.
        if (mSpeed > 0.0f) mFrac = 1.0f;
        return;
    }
    Frac(mFrac + mSpeed * deltaSecs / length);
}

SplineSample SplineCursor::Sample() const {
    if (mPath == nullptr) return {};
    return mPath->SampleAt(mFrac, &mHint);
}

} // namespace Engine
