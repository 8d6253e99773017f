#pragma once

namespace Kiln {

// Angles of the reward wheel, in degrees about the view axis. Segment i of
// n is drawn at -360 / n x i on the wheel; the pointer is where segment 0
// starts (wheel angle 0).
class SpinMath {
public:
    static constexpr float kFullTurns = 1080.0f; // three turns before stopping

    static float SegmentAngle(int segment, int segments);
    // The wheel angle that brings the segment under the pointer: the
    // opposite of its own angle, in [0, 360).
    static float StopAngle(int segment, int segments);
    // The turn from the wheel's current angle to the stop angle, after three
    // full turns.
    static float TurnDegrees(float currentAngle, int segment, int segments);
    // The segment under the pointer at that wheel angle.
    static int SegmentAtPointer(float wheelAngle, int segments);
    // An angle brought into [0, 360).
    static float Normalize(float degrees);
};

} // namespace Kiln
