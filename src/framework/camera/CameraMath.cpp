/*
 * Holds the stateless arithmetic behind the camera: damped motion for coasting, zooming and
 * following, and the widening of the view on tall screens. The caller keeps the velocity between
 * frames and must pass the same variable each time for one motion.
 */
#include "framework/camera/CameraMath.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tallow {

float CameraMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float frameSecs) {
    if (!(frameSecs > 0.0f)) return current;
    // A spring at critical damping, integrated exactly for the frame with a
    // rational approximation of exp(-omega * t).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * frameSecs;
    // With smoothTime 0.2 and a frame of 0.1, omega is 10, x is 1 and decay about 0.368. From 10
    // towards 0 at rest, pull is 10, so the step lands near 7.37 with velocity near -36.8.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float pull = (velocity + omega * offset) * frameSecs;
    velocity = (velocity - omega * pull) * decay;
    float next = target + (offset + pull) * decay;
    // Never past the target: land on it and stop there.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

glm::vec3 CameraMath::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                 float smoothTime, float frameSecs) {
    if (!(frameSecs > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * frameSecs;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 offset = current - target;
    const glm::vec3 pull = (velocity + omega * offset) * frameSecs;
    velocity = (velocity - omega * pull) * decay;
    glm::vec3 next = target + (offset + pull) * decay;
    // Past the target along the way it came: land on it.
    if (glm::dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = glm::vec3(0.0f);
    }
    return next;
}

glm::vec3 CameraMath::Flat(const glm::vec3& direction) {
    return {direction.x, 0.0f, direction.z};
}

// With base 5, ratio 2 and reference 1.6 the size becomes 6.25. A reference of 0 or less turns the
// widening off.
float CameraMath::FixedWidthOrthographicSize(float baseSize, float ratio, float standardRatio) {
    if (standardRatio > 0.0f && ratio > standardRatio) return baseSize * ratio / standardRatio;
    return baseSize;
}

// The tangent of the half angle is what grows with the ratio, not the angle: 90 degrees at twice
// the reference ratio becomes about 126.9, not 180.
float CameraMath::FixedWidthFieldOfView(float baseFovDeg, float ratio, float standardRatio) {
    if (!(standardRatio > 0.0f) || !(ratio > standardRatio)) return baseFovDeg;
    const float halfTan = std::tan(glm::radians(baseFovDeg) * 0.5f);
    return glm::degrees(2.0f * std::atan(ratio / standardRatio * halfTan));
}

} // namespace Tallow
