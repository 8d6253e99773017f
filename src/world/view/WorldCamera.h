#pragma once

#include <string>

namespace Engine {
class Transform;
}

// The world's one way to the camera controller: the scroll range, texts
// turned to the screen and the factory's backdrop. Each does nothing while
// the controller is absent (a test scene without the rig).
class WorldCamera {
public:
    static void SetMoveRangeX(float minValue, float maxValue);
    static void LookCamera(Engine::Transform* obj);
    static void SetBackGround(const std::string& backdrop);
};
