/*
 * Keeps a shadow camera and a projector in step, so that the texture one draws lands on the area
 * the other covers. Start gives both the same size and clip planes; if it finds no projector, no
 * camera is made and the per-frame work is skipped. LateUpdate compares the public settings with
 * the copies last applied and acts on differences. In command mode the buffer's refill callback
 * calls FillCommandBuffer during drawing.
 */
#include "framework/render/ProjectorShadow.h"

#include "framework/render/RenderVis.h"
#include "framework/save/LocalSave.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tallow {

namespace {
constexpr const char* kProjectorShader = "Kiln/ProjectorShadow";
constexpr const char* kShadowTexProperty = "_ShadowTex";
} // namespace

// Defined here, where the engine types held by unique_ptr are complete; the header only
// forward-declares them.
ProjectorShadow::ProjectorShadow() = default;
ProjectorShadow::~ProjectorShadow() = default;

void ProjectorShadow::SetUseShadow(bool on) {
    // Only the flag and the save change here; LateUpdate turns the camera and projector on or off.
    UseShadow = on;
    LocalSave::SetInt(kShadowKey, on ? 1 : 0);
}

void ProjectorShadow::Start() {
    Engine::Log::Info("ProjectShadow Start");
    // The key is checked first so that, with nothing saved, a scene's own UseShadow of false
    // survives instead of being replaced by the fallback 1.
    if (LocalSave::HasKey(kShadowKey)) UseShadow = LocalSave::GetInt(kShadowKey, 1) != 0;
    mShadowRT = std::make_unique<Engine::RenderTexture>(mRenderTexSize, mRenderTexSize, "ShadowRT");
    mProjectorSize = ProjectorSize;
    mProjector = gameObject()->GetComponent<Engine::Projector>();
    if (!mProjector) {
        // Without a projector there is nothing to lay the picture with.
        Engine::Log::Warning("ProjectorShadow: no projector on {0}; no shadows", name());
        return;
    }
    mProjector->orthographic = true;
    mProjector->orthographicSize = mProjectorSize;
    mProjector->ignoreLayers = mLayerIgnoreReceiver;
    // A material already on the projector is kept, and mShadowColor then has no effect.
    if (!mProjector->material) {
        mProjectorMat = std::make_unique<Engine::Material>(kProjectorShader);
        mProjectorMat->color = mShadowColor;
        mProjector->material = mProjectorMat.get();
    }
    mProjector->material->SetTexture(kShadowTexProperty, mShadowRT.get());

    mShadowCam = gameObject()->AddComponent<Engine::Camera>();
    mShadowCam->clearFlags = Engine::CameraClear::SolidColor;
    mShadowCam->backgroundColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    mShadowCam->orthographic = true;
    mShadowCam->orthographicSize = mProjectorSize;
    mShadowCam->depth = -100.0f;
    mShadowCam->nearClipPlane = mProjector->nearClipPlane;
    mShadowCam->farClipPlane = mProjector->farClipPlane;
    mShadowCam->targetTexture = mShadowRT.get();

    mUseCommandBuf = UseCommandBuf;
    SwitchCommandBuffer();
}

void ProjectorShadow::SwitchCommandBuffer() {
    if (!mShadowCam) return;
    if (!mUseCommandBuf) {
        // The camera was given a bare pointer to the buffer, so it must let go before the buffer
        // is destroyed.
        mShadowCam->RemoveAllCommandBuffers();
        mCommandBuf.reset();
        mShadowCam->cullingMask = mLayerCaster;
        mShadowCam->SetReplacementShader(replaceshader, "RenderType");
        return;
    }
    // With an empty mask the camera draws no layer itself; the silhouettes come from the command
    // buffer alone.
    mShadowCam->cullingMask = 0;
    mShadowCam->SetReplacementShader("", "");
    mShadowCam->RemoveAllCommandBuffers();
    mCommandBuf = std::make_unique<Engine::CommandBuffer>();
    mCommandBuf->name = "ShadowCasters";
    // Filled as the frame is drawn, from what is on screen in it.
    mCommandBuf->refill = [this] { FillCommandBuffer(); };
    mShadowCam->AddCommandBuffer(Engine::CameraEvent::BeforeImageEffectsOpaque, mCommandBuf.get());
    if (!mReplaceMat) {
        mReplaceMat = std::make_unique<Engine::Material>(replaceshader);
        mReplaceMat->name = "ShadowReplace";
    }
}

void ProjectorShadow::ApplySize() {
    mProjectorSize = ProjectorSize;
    if (mProjector) mProjector->orthographicSize = mProjectorSize;
    if (mShadowCam) mShadowCam->orthographicSize = mProjectorSize;
}

void ProjectorShadow::LateUpdate() {
    // The switches take effect for the frame about to be drawn; the casters
    // are gathered as it is drawn (FillCommandBuffer).
    if (!mShadowCam || !mProjector) return;
    // While shadows are off, changes to ProjectorSize or UseCommandBuf wait. They still differ
    // from their applied copies when shadows return, and are picked up then.
    if (!UseShadow) {
        mShadowCam->enabled(false);
        mProjector->enabled(false);
        return;
    }
    mShadowCam->enabled(true);
    mProjector->enabled(true);
    if (ProjectorSize != mProjectorSize) ApplySize();
    if (UseCommandBuf != mUseCommandBuf) {
        mUseCommandBuf = UseCommandBuf;
        SwitchCommandBuffer();
    }
}

void ProjectorShadow::FillCommandBuffer() {
    if (!mRenderTarget || !mCommandBuf) return;
    // The buffer lives across frames; without clearing, each refill would add to the previous
    // draws.
    mCommandBuf->Clear();
    for (RenderVis* vis : RenderVis::Live()) {
        if (!vis->transform()->IsChildOf(mRenderTarget)) continue;
        const std::vector<Engine::MeshRenderer*> renderers =
            vis->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>();
        // Only casters on screen in the frame being drawn: the others'
        // shadows would mostly fall off screen too.
        bool seen = false;
        for (const Engine::MeshRenderer* r : renderers) seen = seen || r->isVisible;
        vis->mIsVisible = seen;
        // One visible renderer is enough for the whole object: with three renderers and one on
        // screen, all three are drawn, which keeps the silhouette complete.
        if (!seen) continue;
        for (const Engine::MeshRenderer* r : renderers)
            mCommandBuf->DrawRenderer(r, mReplaceMat.get(), vis->mSubmeshIndex);
    }
}

} // namespace Tallow
