#include "world/view/WorldCamera.h"

#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

// Until the camera controller arrives, the main camera stands where a player
// sees the lower floors and does not scroll.
void WorldCamera::SetMoveRangeX(float /*minValue*/, float /*maxValue*/) {
    if (Engine::Camera* camera = Engine::Camera::main()) {
        camera->transform()->position(glm::vec3(0.0f, 16.0f, -44.0f));
        camera->transform()->eulerAngles(glm::vec3(11.0f, 0.0f, 0.0f));
    }
}

void WorldCamera::LookCamera(Engine::Transform* obj) {
    if (Engine::Camera* camera = Engine::Camera::main()) obj->rotation(camera->transform()->rotation());
}

void WorldCamera::SetBackGround(const std::string& texture, const glm::vec4& colour) {
    if (Engine::Camera* camera = Engine::Camera::main()) {
        camera->backgroundImage = texture;
        camera->backgroundColor = colour;
    }
}
