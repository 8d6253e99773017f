#pragma once

#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>

namespace Engine {

class Material;

// Projects its material's texture along the object's forward (+Z) onto
// the scene's meshes, like a slide projector: orthographic with a half-size,
// or perspective with a field of view, between its near and far planes.
// Meshes on the layers in ignoreLayers (a bit mask) receive nothing.
class Projector final : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 10.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    int ignoreLayers = 0;
    Material* material = nullptr;

    // World to the projector's clip space ([-1, 1] inside), in the GL habit.
    glm::mat4 ViewProjection() const;

    ~Projector() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the live list the render list reads.
    bool mListed = false;
};

} // namespace Engine
