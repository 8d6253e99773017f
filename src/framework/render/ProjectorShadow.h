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
// Casters are either the renderers of the RenderVis-marked objects under
// mRenderTarget that are on screen in the frame drawn (command mode, the
// default; the list is made as the frame is drawn, so a headless game pays
// nothing) or every renderer on the caster layers (layer mode).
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

    // The player's choice, kept in the save (1 on, 0 off); shadows are on
    // until one is stored.
    static constexpr const char* kShadowKey = "Global_Shadow";
    // Switches at once and stores the choice, as the setting and the
    // automation command do.
    void SetUseShadow(bool on);

    void Start() override;
    void LateUpdate() override;
    void SwitchCommandBuffer();
    void FillCommandBuffer();

private:
    void ApplySize();
};

} // namespace Tallow
