#include "backend/window/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double targetFps) : mTargetFps(kDefaultTargetFps) { TargetFps(targetFps); }

void FramePacer::TargetFps(double fps) {
    // Zero, negative or NaN would mean an infinite slot; keep the default instead.
    mTargetFps = fps > 0.0 ? fps : kDefaultTargetFps;
}

double FramePacer::Tick(double nowSecs) {
    if (!mStarted) {
        mStarted = true;
        mLastTick = nowSecs;
        mLastRawDelta = 0.0;
        return 0.0;
    }
    // A clock that steps back (it should not, it is monotonic) gives 0, never
    // a negative frame.
    mLastRawDelta = std::max(0.0, nowSecs - mLastTick);
    mLastTick = nowSecs;
    return std::min(mLastRawDelta, kMaxDeltaSecs);
}

double FramePacer::SleepBeforeNext(double nowSecs) const {
    if (!mStarted) return 0.0;
    const double slot = 1.0 / mTargetFps;
    return std::clamp(mLastTick + slot - nowSecs, 0.0, slot);
}

} // namespace Engine
