#pragma once

#include <glm/vec3.hpp>

namespace Tallow {

// The formulas of the camera controller, free of any scene object.
class CameraMath {
public:
    // Critically damped approach of current towards target over about
    // smoothTime seconds; velocity is the caller's state between frames. A
    // frame time that is not above 0 leaves both untouched: the step would
    // divide by it.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float frameSecs);
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float frameSecs);

    // The direction with its component along world up removed.
    static glm::vec3 Flat(const glm::vec3& direction);

    // Screens taller than the reference ratio (height / width) widen the view
    // so that the visible width stays that of the reference; others keep the
    // base value. Field of view in degrees, vertical.
    static float FixedWidthOrthographicSize(float baseSize, float ratio, float standardRatio);
    static float FixedWidthFieldOfView(float baseFovDeg, float ratio, float standardRatio);
};

} // namespace Tallow
