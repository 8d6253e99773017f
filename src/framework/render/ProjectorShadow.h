#pragma once

#include "framework/singleton/KySceneSingleton.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Engine {
class Camera;
class CommandBuffer;
class Material;
class Projector;
class RenderTexture;
class Transform;
} // namespace Engine

namespace Tallow {

// Cheap soft shadows: a shadow camera on this object draws the casters'
// silhouettes into a small one-channel picture every frame, and the
// projector on the same object lays that picture over the scene below.
// Casters are either every renderer under mRenderTarget marked with a
// RenderVis (command mode, the default) or every renderer on the caster
// layers (layer mode).
class ProjectorShadow : public KySceneSingleton<ProjectorShadow> {
public:
    ProjectorShadow();
    ~ProjectorShadow() override;

    bool UseShadow = true;
    float ProjectorSize = 23.0f;
    float mProjectorSize = 23.0f;
    int mRenderTexSize = 2048;
    int mLayerCaster = 0;
    int mLayerIgnoreReceiver = 0;
    Engine::Transform* mRenderTarget = nullptr;
    bool UseCommandBuf = true;
    bool mUseCommandBuf = true;
    Engine::Projector* mProjector = nullptr;
    Engine::Camera* mShadowCam = nullptr;
    std::unique_ptr<Engine::RenderTexture> mShadowRT;
    std::unique_ptr<Engine::CommandBuffer> mCommandBuf;
    std::string replaceshader = "Kiln/FlatShadow";
    std::unique_ptr<Engine::Material> mReplaceMat;
    // The projection material: what the shadow darkens towards (rgb) and
    // how far (a). Made here when the projector comes without one.
    glm::vec4 mShadowColor{0.24f, 0.14f, 0.16f, 0.45f};
    std::unique_ptr<Engine::Material> mProjectorMat;

    void Start() override;
    void LateUpdate() override;
    void SwitchCommandBuffer();
    void FillCommandBuffer();

private:
    void ApplySize();
};

} // namespace Tallow
