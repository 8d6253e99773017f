#pragma once

#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Spins its object at a constant rate about its local axes.
class RotateProxy final : public Engine::Component {
public:
    glm::vec3 speed{0.0f}; // degrees per second about local X, Y, Z

    void Update() override;

private:
    // One frame's turn about a single axis, kept for the step it was made
    // for: frames are mostly of one length, so most frames reuse it.
    glm::vec3 mTurnStep{-1.0f};
    glm::quat mTurn{1.0f, 0.0f, 0.0f, 0.0f};
};
