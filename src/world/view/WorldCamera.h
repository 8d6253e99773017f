#pragma once

#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class Transform;
}

// The world's only way to the camera: scroll range, facing texts to the
// screen and the backdrop.
class WorldCamera {
public:
    static void SetMoveRangeX(float minValue, float maxValue);
    static void LookCamera(Engine::Transform* obj);
    static void SetBackGround(const std::string& texture, const glm::vec4& colour);
};
