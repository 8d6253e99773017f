#include "backend/scene/SceneRenderer.h"

#include "backend/render/FrameImage.h"
#include "backend/render/GlRenderer.h"
#include "backend/scene/SceneVeil.h"
#include "backend/scene/ShadowBlobs.h"
#include "backend/ui/Painter2D.h"
#include "backend/ui/UiDrawListPainter.h"
#include "backend/ui/UiLayer.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderTexture.h"
#include "platform/templates/ImageResource.h"
#include "platform/templates/ResourceCache.h"
#include "platform/ui/UiDrawList.h"

#include <imgui.h>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A flat fill reads as a hole in the screen; a slight fall-off from top to
// bottom around the camera's colour reads as a backdrop.
constexpr float kBackdropShade = 0.06f;
// How far behind a caster its shadow may fall, world units: beyond it a
// surface belongs to another floor.
constexpr float kShadowReachUnits = 9.0f;

} // namespace

SceneRenderer::SceneRenderer(GlRenderer& renderer, UiLayer& ui)
    : mRenderer(renderer), mUi(ui),
      mIcons([&renderer](const FrameImage& image) { return renderer.CreateTexture(image); },
             [&renderer](uint32_t texture) { renderer.DestroyTexture(texture); }) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [path, picture] : mPictures) mRenderer.DestroyTexture(picture.texture);
}

SceneRenderer::Picture SceneRenderer::Load(const std::string& resourcePath) {
    if (auto found = mPictures.find(resourcePath); found != mPictures.end()) return found->second;
    if (mMissing.count(resourcePath)) return {};
    auto image = ResourceCache::Instance().Image(resourcePath);
    std::string error;
    std::optional<FrameImage> pixels;
    if (!image) error = "no picture by that path";
    else pixels = FrameImage::LoadPng(image->file().string(), &error);
    const uint32_t texture = pixels ? mRenderer.CreateTexture(*pixels) : 0;
    if (!texture) {
        // Once: a missing picture on a widget would otherwise log every frame.
        Log::Warning("Renderer: cannot show the picture {}: {}", resourcePath, error.empty() ? "bad image" : error);
        mMissing.insert(resourcePath);
        return {};
    }
    Picture picture{texture, glm::vec2(static_cast<float>(pixels->width), static_cast<float>(pixels->height))};
    mPictures.emplace(resourcePath, picture);
    return picture;
}

uint32_t SceneRenderer::Texture(const std::string& resourcePath) { return Load(resourcePath).texture; }

void SceneRenderer::PrepareQueue(const RenderList& list, const Camera* camera, glm::ivec2 drawableSize) {
    mQueue.Clear();
    SceneLighting& lighting = mQueue.Lighting();
    lighting.backgroundTexture = 0;
    lighting.backgroundImageSize = glm::vec2(0.0f);
    if (!camera) {
        lighting.backgroundTop = lighting.backgroundBottom = kNoCameraColour;
        return;
    }
    CameraView view = camera->View();
    view.ScreenSize(drawableSize.x, drawableSize.y);
    mQueue.SetCamera(view.ViewMatrix(), view.ProjectionMatrix());

    const glm::vec4 colour(glm::vec3(camera->backgroundColor), 1.0f);
    if (camera->backgroundColorBottom.a > 0.0f) {
        lighting.backgroundTop = colour;
        lighting.backgroundBottom = glm::vec4(glm::vec3(camera->backgroundColorBottom), 1.0f);
    } else {
        lighting.backgroundTop = glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(1.0f), kBackdropShade), 1.0f);
        lighting.backgroundBottom = glm::vec4(glm::vec3(colour) * (1.0f - kBackdropShade), 1.0f);
    }
    // Distant meshes (when fog is on) melt into the backdrop, not into grey.
    lighting.fogColour = camera->backgroundColorBottom.a > 0.0f ? glm::vec3(camera->backgroundColorBottom)
                                                                : glm::vec3(colour);
    if (!camera->backgroundImage.empty()) {
        const Picture picture = Load(camera->backgroundImage);
        lighting.backgroundTexture = picture.texture;
        lighting.backgroundImageSize = picture.size;
    }
    // Shapes off screen are followed too, so a drag's end does not find
    // the ones it brought into view still settling.
    for (const RenderItem& item : list.Items()) {
        const bool still = item.source && mStill.Update(item.source, item.mesh, item.world, item.colour);
        if (item.inView) mQueue.Submit(item.mesh, item.world, item.colour, still);
    }
    mStill.EndFrame();
    PrepareShadows(list);
}

void SceneRenderer::PrepareShadows(const RenderList& list) {
    for (const TexturePass& pass : list.TexturePasses()) {
        if (!pass.target) continue;
        RenderQueue::ShadowPass& out = mQueue.ShadowPasses().emplace_back();
        ShadowBlobs::Make(pass.viewProj, pass.items, out.blobs);
        // A picture nothing is drawn into shades nothing: neither it nor
        // its projection is drawn.
        if (out.blobs.empty()) {
            mQueue.ShadowPasses().pop_back();
            continue;
        }
        out.targetId = pass.target->Id();
        out.size = {pass.target->width, pass.target->height};
    }
    for (const ProjectedTexture& projected : list.Projections()) {
        if (!projected.texture) continue;
        const TexturePass* source = nullptr;
        for (const TexturePass& pass : list.TexturePasses())
            if (pass.target == projected.texture && !pass.items.empty()) source = &pass;
        if (!source) continue;
        // The casters where the projector sees them (its box is usually the
        // shadow camera's, but need not be).
        ShadowBlobs::Make(projected.viewProj, source->items, mProjectedBlobs);
        RenderQueue::ShadowProjection& out = mQueue.ShadowProjections().emplace_back();
        out.textureId = projected.texture->Id();
        out.viewProj = projected.viewProj;
        out.colour = projected.colour;
        out.depthRange = projected.depthRange;
        out.reachUnits = kShadowReachUnits;
        mReceivers.Build(projected.viewProj, projected.depthRange, kShadowReachUnits, mProjectedBlobs, list.Items(),
                         projected.ignoreLayers, out.patches);
    }
}

void SceneRenderer::Render(const RenderList& list, const Camera* camera, const UiDrawList& ui,
                           glm::ivec2 drawableSize, float unscaledDeltaSecs) {
    PrepareQueue(list, camera, drawableSize);
    // World texts are drawn with the interface, over the scene: a veil taken
    // into the scene would end up under them, so it stays a layer then.
    std::optional<glm::vec4> veil = list.Texts().empty() ? SceneVeil::Find(ui, drawableSize) : std::nullopt;
    // An opaque layer over the whole screen (the loading screen) hides the
    // scene: the interface draws the layer and the scene's shaders are not
    // built for a frame nobody sees them in.
    if (veil && veil->a >= 1.0f) {
        veil.reset();
    } else {
        mQueue.Lighting().veil = veil.value_or(glm::vec4(0.0f));
        mRenderer.Render(mQueue, drawableSize);
    }

    mUi.BeginFrame(drawableSize, unscaledDeltaSecs);
    Painter2D& painter = mUi.Painter();
    if (camera) {
        CameraView view = camera->View();
        view.ScreenSize(drawableSize.x, drawableSize.y);
        for (const WorldText& text : list.Texts()) {
            const glm::vec3 screen = view.WorldToScreenPoint(text.position);
            // Behind the camera or outside its depth range: not seen.
            if (screen.z < view.nearClip || screen.z > view.farClip) continue;
            TextStyle style;
            style.size = text.fontSize;
            style.colour = text.colour;
            style.align = TextAlign::Center;
            style.vAlign = TextVAlign::Middle;
            style.shadow = text.shadow;
            painter.Text(text.text, {screen.x, static_cast<float>(drawableSize.y) - screen.y}, style);
        }
    }
    mModelJobs.clear();
    UiDrawListPainter uiPainter(
        painter,
        [this](const std::string& path, glm::vec2 pixelSize) {
            return mIcons.IsSvg(path) ? mIcons.Texture(path, pixelSize) : Texture(path);
        },
        [this, drawableSize](const UiDrawCmd& cmd) { QueueModel(cmd, drawableSize); });
    uiPainter.Draw(ui, veil ? 1 : 0);
    if (overlay) overlay(painter, drawableSize);
    mUi.EndFrame();
    mIcons.EndFrame();
}

void SceneRenderer::QueueModel(const UiDrawCmd& cmd, glm::ivec2 drawableSize) {
    ModelJob& job = mModelJobs.emplace_back(ModelJob{this, &cmd, drawableSize});
    mUi.Painter().Callback(
        [](const ImDrawList*, const ImDrawCmd* draw) {
            const auto* j = static_cast<const ModelJob*>(draw->UserCallbackData);
            j->self->DrawModel(*j);
        },
        &job);
}

void SceneRenderer::DrawModel(const ModelJob& job) {
    const UiDrawCmd& cmd = *job.cmd;
    if (cmd.rect.w <= 0.0f || cmd.rect.h <= 0.0f || cmd.model.empty()) return;
    mModelQueue.Clear();
    // Lit like the factory, so a product looks in its window as it does on
    // its floor; no fog and no veil inside a window.
    SceneLighting& lighting = mModelQueue.Lighting();
    lighting = mQueue.Lighting();
    lighting.fogNear = lighting.fogFar = 0.0f;
    lighting.veil = glm::vec4(0.0f);
    constexpr float kFovDeg = 30.0f;
    const float distance = 0.5f * cmd.modelViewHeight / std::tan(glm::radians(kFovDeg * 0.5f));
    const float pitch = glm::radians(cmd.modelPitchDeg);
    // The stage faces the viewer along its +Z, as the products face the
    // factory camera.
    const glm::vec3 eye = cmd.modelLookAt + distance * glm::vec3(0.0f, std::sin(pitch), std::cos(pitch));
    const glm::mat4 view = glm::lookAt(eye, cmd.modelLookAt, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 projection =
        glm::perspective(glm::radians(kFovDeg), cmd.rect.w / cmd.rect.h, 0.1f, distance * 4.0f);
    mModelQueue.SetCamera(view, projection);
    for (const UiModelPart& part : cmd.model) mModelQueue.Submit(part.mesh, part.local, part.colour);
    // The draw list's rectangle is top-left based; GL counts from the bottom.
    const glm::ivec4 rect(static_cast<int>(std::lround(cmd.rect.x)),
                          static_cast<int>(std::lround(static_cast<float>(job.drawableSize.y) - cmd.rect.yMax())),
                          static_cast<int>(std::lround(cmd.rect.w)), static_cast<int>(std::lround(cmd.rect.h)));
    mRenderer.RenderInset(mModelQueue, rect, job.drawableSize);
}

} // namespace Engine
