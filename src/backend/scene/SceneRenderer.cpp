#include "backend/scene/SceneRenderer.h"

#include "backend/render/FrameImage.h"
#include "backend/render/GlRenderer.h"
#include "backend/scene/SceneVeil.h"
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

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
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
    for (const RenderItem& item : list.Items()) mQueue.Submit(item.mesh, item.world, item.colour);
    PrepareShadows(list);
}

void SceneRenderer::PrepareShadows(const RenderList& list) {
    for (const TexturePass& pass : list.TexturePasses()) {
        // A picture nothing is drawn into shades nothing: neither it nor
        // its projection is drawn.
        if (!pass.target || pass.items.empty()) continue;
        RenderQueue::ShadowPass& out = mQueue.ShadowPasses().emplace_back();
        out.targetId = pass.target->Id();
        out.size = {pass.target->width, pass.target->height};
        out.viewProj = pass.viewProj;
        for (const RenderItem& item : pass.items)
            out.casters[static_cast<size_t>(item.mesh)].push_back({item.world, item.colour});
    }
    for (const ProjectedTexture& projected : list.Projections()) {
        if (!projected.texture) continue;
        const TexturePass* source = nullptr;
        for (const TexturePass& pass : list.TexturePasses())
            if (pass.target == projected.texture && !pass.items.empty()) source = &pass;
        if (!source) continue;
        // Where the casters lie in the projector's box, each reaching as far
        // behind itself as a shadow may fall.
        const float reach = 2.0f * kShadowReachUnits / std::max(projected.depthRange, 1e-3f);
        mCasterBounds.clear();
        for (const RenderItem& item : source->items)
            if (auto b = ProjectedBounds(projected.viewProj, item.world)) mCasterBounds.push_back(*b);
        RenderQueue::ShadowProjection& out = mQueue.ShadowProjections().emplace_back();
        out.textureId = projected.texture->Id();
        out.viewProj = projected.viewProj;
        out.colour = projected.colour;
        out.depthRange = projected.depthRange;
        out.reachUnits = kShadowReachUnits;
        for (const RenderItem& item : list.Items()) {
            // Translucent meshes and the ignored layers receive nothing, nor
            // what no shadow can reach: most of the scene, so the pass only
            // touches the pixels around the casters.
            if (item.colour.a < 1.0f) continue;
            if (item.layer >= 0 && item.layer < 32 && (projected.ignoreLayers & (1 << item.layer))) continue;
            const auto bounds = ProjectedBounds(projected.viewProj, item.world);
            if (!bounds) continue;
            bool reached = false;
            for (const ProjectedBox& c : mCasterBounds) {
                if (bounds->min.x < c.max.x && bounds->max.x > c.min.x && bounds->min.y < c.max.y &&
                    bounds->max.y > c.min.y && bounds->max.z > c.min.z && bounds->min.z < c.max.z + reach) {
                    reached = true;
                    break;
                }
            }
            if (reached) out.receivers[static_cast<size_t>(item.mesh)].push_back({item.world, item.colour});
        }
    }
}

std::optional<SceneRenderer::ProjectedBox> SceneRenderer::ProjectedBounds(const glm::mat4& viewProj,
                                                                         const glm::mat4& world) {
    // The unit cube's bounding sphere in the projector's clip space
    // (orthographic: the box is [-1, 1] on every axis); none outside it.
    const glm::vec4 centre = viewProj * world[3];
    if (centre.w <= 0.0f) return std::nullopt;
    const glm::vec3 c = glm::vec3(centre) / centre.w;
    const glm::mat3 axes(viewProj * world);
    const float r = 0.87f * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const ProjectedBox box{c - glm::vec3(r), c + glm::vec3(r)};
    if (box.max.x < -1.0f || box.min.x > 1.0f || box.max.y < -1.0f || box.min.y > 1.0f || box.max.z < -1.0f ||
        box.min.z > 1.0f)
        return std::nullopt;
    return box;
}

void SceneRenderer::Render(const RenderList& list, const Camera* camera, const UiDrawList& ui,
                           glm::ivec2 drawableSize, float unscaledDeltaSecs) {
    PrepareQueue(list, camera, drawableSize);
    // World texts are drawn with the interface, over the scene: a veil taken
    // into the scene would end up under them, so it stays a layer then.
    const std::optional<glm::vec4> veil = list.Texts().empty() ? SceneVeil::Find(ui, drawableSize) : std::nullopt;
    mQueue.Lighting().veil = veil.value_or(glm::vec4(0.0f));
    mRenderer.Render(mQueue, drawableSize);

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
    UiDrawListPainter uiPainter(painter, [this](const std::string& path, glm::vec2 pixelSize) {
        return mIcons.IsSvg(path) ? mIcons.Texture(path, pixelSize) : Texture(path);
    });
    uiPainter.Draw(ui, veil ? 1 : 0);
    if (overlay) overlay(painter, drawableSize);
    mUi.EndFrame();
    mIcons.EndFrame();
}

} // namespace Engine
