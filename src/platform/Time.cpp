/*
 * Advances the shared frame clocks from one measured delta per frame and can put them back to
 * their starting values.
 */
#include "platform/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta) {
    // A negative delta counts as zero, so neither total runs backwards.
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    sUnscaledDeltaTime = unscaledDelta;
    sDeltaTime = unscaledDelta * sTimeScale;
    sTime += sDeltaTime;
    sUnscaledTime += unscaledDelta;
    ++sFrameCount;
}

void Time::Reset() {
    sDeltaTime = 0.0f;
    sUnscaledDeltaTime = 0.0f;
    sTime = 0.0;
    sUnscaledTime = 0.0;
    sFrameCount = 0;
    sFixedDeltaTime = kDefaultFixedDeltaTime;
    sTimeScale = 1.0f;
}

} // namespace Engine
