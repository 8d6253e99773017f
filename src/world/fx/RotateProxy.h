#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

// Spins its object at a constant rate about its local axes.
class RotateProxy final : public Engine::Component {
public:
    glm::vec3 speed{0.0f}; // degrees per second about local X, Y, Z

    void Update() override;
};
