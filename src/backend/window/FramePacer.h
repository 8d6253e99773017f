#pragma once

namespace Engine {

// Turns raw clock readings into the frame delta the game sees and tells the
// loop how long to sleep to hold the target rate. Pure arithmetic on seconds,
// so it is tested without a window.
class FramePacer {
public:
    static constexpr double kDefaultTargetFps = 60.0;
    // A stall (window drag, debugger, suspended laptop) must not advance the
    // game by its whole length in one frame; offline time is handled by the
    // wall clock, not by frame time.
    static constexpr double kMaxDeltaSecs = 1.0 / 3.0;

    explicit FramePacer(double targetFps = kDefaultTargetFps);

    // Called once per frame with the current monotonic time; returns the
    // capped delta since the previous call (0 on the first).
    double Tick(double nowSecs);
    // Seconds the loop should still wait before starting the next frame, given
    // the monotonic time now; 0 when the frame already took its full slot.
    double SleepBeforeNext(double nowSecs) const;

    double TargetFps() const { return mTargetFps; }
    void TargetFps(double fps);
    double LastRawDeltaSecs() const { return mLastRawDelta; }

private:
    double mTargetFps;
    double mLastTick = 0.0;
    double mLastRawDelta = 0.0;
    bool mStarted = false;
};

} // namespace Engine
