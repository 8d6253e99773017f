/*
 * Angle arithmetic for the reward wheel, without state: a segment's drawn angle is negated to give
 * the stop angle, and a turn is the forward distance to it plus the full turns.
 */
#include "meta/shop/SpinMath.h"

#include <cmath>

namespace Kiln {

float SpinMath::Normalize(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative can round to exactly 360, outside the half-open range.
    return d >= 360.0f ? 0.0f : d;
}

float SpinMath::SegmentAngle(int segment, int segments) {
    return segments > 0 ? -360.0f / static_cast<float>(segments) * static_cast<float>(segment) : 0.0f;
}

float SpinMath::StopAngle(int segment, int segments) { return Normalize(-SegmentAngle(segment, segments)); }

float SpinMath::TurnDegrees(float currentAngle, int segment, int segments) {
    return Normalize(StopAngle(segment, segments) - currentAngle) + kFullTurns;
}

int SpinMath::SegmentAtPointer(float wheelAngle, int segments) {
    if (segments <= 0) return -1;
    // Segment i sits at SegmentAngle(i) + wheelAngle on screen; the one at 0.
    float step = 360.0f / static_cast<float>(segments);
    // The remainder wraps the top: with 8 segments, 350 / 45 rounds to 8, giving segment 0.
    int i = static_cast<int>(std::lround(Normalize(wheelAngle) / step));
    return i % segments;
}

} // namespace Kiln
