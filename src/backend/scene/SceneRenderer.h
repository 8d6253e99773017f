#pragma once

#include "backend/render/RenderQueue.h"
#include "backend/scene/ShadowReceivers.h"
#include "backend/scene/StillTracker.h"
#include "backend/ui/IconTextures.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Camera;
class GlRenderer;
class Painter2D;
class RenderList;
class UiDrawList;
class UiLayer;
struct UiDrawCmd;

// One frame of the game on screen, in this order: the camera's background
// (its clear colour, or its picture), the meshes and particles of the render
// list under that camera, the world texts, the interface, and last the
// developer overlay. With no camera there is nothing to look through: the
// frame is a plain dark backdrop under the interface.
class SceneRenderer {
public:
    // Shown when no camera is enabled.
    static constexpr glm::vec4 kNoCameraColour{0.12f, 0.11f, 0.11f, 1.0f};

    SceneRenderer(GlRenderer& renderer, UiLayer& ui);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render(const RenderList& list, const Camera* camera, const UiDrawList& ui, glm::ivec2 drawableSize,
                float unscaledDeltaSecs);

    // A texture for a PNG picture's resource path, made once; 0 (logged
    // once) when the picture is missing or cannot be decoded. The
    // interface's SVG pictures are rasterised per drawn size instead.
    uint32_t Texture(const std::string& resourcePath);

    // The developer overlay slot, drawn over everything; empty by default.
    std::function<void(Painter2D&, glm::ivec2 drawableSize)> overlay;

    const RenderQueue& LastQueue() const { return mQueue; }

private:
    void PrepareQueue(const RenderList& list, const Camera* camera, glm::ivec2 drawableSize);
    // A window's model, drawn when the interface pass reaches it.
    struct ModelJob {
        SceneRenderer* self = nullptr;
        const UiDrawCmd* cmd = nullptr;
        glm::ivec2 drawableSize{0};
    };
    void QueueModel(const UiDrawCmd& cmd, glm::ivec2 drawableSize);
    void DrawModel(const ModelJob& job);
    // Stable addresses: the interface pass holds pointers to them.
    std::deque<ModelJob> mModelJobs;
    RenderQueue mModelQueue;
    // The shadow pictures and what they fall on.
    void PrepareShadows(const RenderList& list);
    ShadowReceivers mReceivers;
    std::vector<RenderQueue::ShadowBlob> mProjectedBlobs;

    GlRenderer& mRenderer;
    UiLayer& mUi;
    RenderQueue mQueue;
    // Which shapes the renderer may keep in its still picture.
    StillTracker mStill;
    struct Picture {
        uint32_t texture = 0;
        glm::vec2 size{0.0f};
    };
    Picture Load(const std::string& resourcePath);
    std::unordered_map<std::string, Picture> mPictures;
    std::unordered_set<std::string> mMissing;
    IconTextures mIcons;
};

} // namespace Engine
