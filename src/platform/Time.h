#pragma once

#include <cstdint>

namespace Engine {

// Frame time of the engine. Values are those of the current frame, fixed at
// frame start by the loop; game code only reads them.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    static float deltaTime() { return sDeltaTime; }
    static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
    // Game seconds since start (sum of scaled deltas) as of frame start.
    static float time() { return static_cast<float>(sTime); }
    static double timeAsDouble() { return sTime; }
    // Real seconds since start (sum of unscaled deltas).
    static float unscaledTime() { return static_cast<float>(sUnscaledTime); }
    static double unscaledTimeAsDouble() { return sUnscaledTime; }
    static int64_t frameCount() { return sFrameCount; }
    static float fixedDeltaTime() { return sFixedDeltaTime; }
    static void fixedDeltaTime(float value) { sFixedDeltaTime = value; }
    static float timeScale() { return sTimeScale; }
    static void timeScale(float value) { sTimeScale = value < 0.0f ? 0.0f : value; }

    // Called by the loop at the start of each frame with the measured (or
    // fixed, headless) real delta.
    static void BeginFrame(float unscaledDelta);
    // Back to the state of a fresh process; for tests and a new game loop.
    static void Reset();

private:
    static inline float sDeltaTime = 0.0f;
    static inline float sUnscaledDeltaTime = 0.0f;
    static inline double sTime = 0.0;
    static inline double sUnscaledTime = 0.0;
    static inline int64_t sFrameCount = 0;
    static inline float sFixedDeltaTime = kDefaultFixedDeltaTime;
    static inline float sTimeScale = 1.0f;
};

} // namespace Engine
