#pragma once

#include "backend/render/FrameImage.h"
#include "backend/render/GlShadowPass.h"
#include "backend/render/GlStillCache.h"
#include "backend/render/GlTarget.h"
#include "backend/render/MeshDetail.h"
#include "platform/render/MeshKind.h"
#include "backend/render/RenderQueue.h"
#include "backend/render/StillFrameKey.h"

#include <glm/vec2.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct MeshData;

// Draws a RenderQueue with a GL 3.3 core context current: every mesh kind is
// one instanced draw per level of detail its instances need on screen (as
// many again when it has translucent instances), into a
// multisampled target when the driver offers one, resolved into the window's
// framebuffer where the 2D pass draws on top. Without multisampling a frame
// draws straight into the window's framebuffer.
//
// The queue's still instances are drawn first. Once two
// frames in a row show the same still part (see StillFrameKey), or on the
// window's surface already the first frame of a new one under an unmoved
// camera, that picture, colour and depth, is kept, and the frames after it
// that still match start from a copy of it (the backdrop in it); only the
// moving instances, the shadows and the translucent ones are drawn on top.
// While the camera moves every frame draws in full and nothing is kept, so a
// drag costs what it did before.
class GlRenderer {
public:
    // Multisampling when the driver has it. On a software rasteriser 4x
    // roughly doubles the frame time, so a caller that must hold a frame
    // budget there can ask for 0.
    static constexpr int kDefaultSamples = 4;

    // Nothing (and the reason in *error, also logged) when the shaders or
    // buffers cannot be made; needs the context current. flushEachBatch
    // hands every mesh kind's draws to the driver as soon as they are
    // issued: a software rasteriser then draws one batch while the next is
    // prepared, where otherwise it would wait for the whole frame.
    static std::unique_ptr<GlRenderer> Create(std::string* error = nullptr, int samples = kDefaultSamples,
                                              bool flushEachBatch = false);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the whole queue (background, opaque, translucent) and resolves
    // into framebuffer 0 of the given pixel size.
    void Render(const RenderQueue& queue, glm::ivec2 drawableSize);

    // Draws the queue's meshes (no background) straight into framebuffer 0
    // inside a rectangle (pixels, origin bottom-left) over what is there,
    // with a depth buffer of its own: a model shown inside a window.
    void RenderInset(const RenderQueue& queue, glm::ivec4 rect, glm::ivec2 drawableSize);

    // The current contents of framebuffer 0, top row first.
    FrameImage ReadFramebuffer(glm::ivec2 drawableSize) const;

    int Samples() const { return mSamples; }
    // Draw calls issued by the last Render.
    int LastDrawCalls() const { return mLastDrawCalls; }
    // Triangles of the lit meshes the last Render handed to the driver
    // (before culling), all passes.
    int64_t LastTriangles() const { return mLastTriangles; }

    // The passes of a frame, for measurements.
    enum class Pass : uint8_t { ShadowPicture, Still, Moving, Projection, Backdrop, Transparent, Count };
    static constexpr size_t kPassCount = static_cast<size_t>(Pass::Count);
    // Off by default. On, every pass waits for the driver to finish it, so
    // its wall time can be told apart (the frame then costs more in all).
    void SetPassTiming(bool on) { mPassTiming = on; }
    // Milliseconds of each pass of the last Render (with pass timing on).
    const std::array<double, kPassCount>& LastPassMs() const { return mPassMs; }

    // On by default; off, every frame draws everything (for comparisons).
    void SetStillCache(bool on);
    bool StillCache() const { return mStillCacheOn; }
    // Frames whose still part was drawn rather than copied, since creation
    // (with the cache off: none).
    uint64_t StillRedraws() const { return mStillRedraws; }
    // Whether the last Render started from the kept picture.
    bool LastFrameFromStill() const { return mLastFromStill; }
    // On by default where the driver allows it: without multisampling the
    // kept picture is copied out of and into the window's surface. Off, it
    // goes through a target of ours that is then copied to the window, as
    // on a driver that refuses those copies (for comparisons).
    void SetStillInWindow(bool on);
    // Whether the last Render copied the kept picture from or to the
    // window's surface.
    bool LastFrameStillInWindow() const { return mLastInWindow; }
    // The kept picture's buffers, bytes.
    size_t StillCacheBytes() const { return mStillCache.Bytes(); }

    // Textures for 2D images; 0 is never a valid handle. Destroying the
    // backdrop of the kept picture forgets it: a new texture may reuse the id.
    uint32_t CreateTexture(const FrameImage& image);
    void DestroyTexture(uint32_t texture);

private:
    GlRenderer() = default;
    bool Init(std::string* error);
    // Makes the target ask for that many samples (0 when the driver has
    // none at that size) unless it already did.
    void EnsureTarget(glm::ivec2 size, int samples);
    void FlushBatch();
    // With pass timing on: waits for the driver and books the time since
    // the last mark to the pass.
    void MarkPass(Pass pass);
    void DrawBackdrop(const SceneLighting& lighting, glm::ivec2 drawableSize, const glm::vec4& veil);
    // The background picture's program, built on first use; false when the
    // driver refuses it (reported once).
    bool EnsureImageProgram();
    // Pixels across on screen per world unit of size at clip depth w = 1.
    struct Projection {
        glm::mat4 viewProj{1.0f};
        float pixelsPerUnit = 0.0f;
    };
    void DrawInstances(size_t kind, const std::vector<RenderQueue::Instance>& list, const Projection& projection);
    void DrawShadowPictures(const RenderQueue& queue);
    void DrawShadowProjections(const RenderQueue& queue, const Projection& projection, const glm::vec4& veil);
    // Where a frame draws (0: the window's surface) and what it does with
    // the kept picture.
    struct FramePlan {
        uint32_t target = 0;
        bool drawable = true;
        bool caching = false;
        // The kept picture is copied from and to the window's surface.
        bool window = false;
        // The still part is copied from the kept picture.
        bool restore = false;
        // The still part, if drawn, is kept.
        bool keep = false;
        // The picture of the still part, kept or copied, has the backdrop.
        bool BackdropInPicture() const { return (target != 0 || window) && (restore || keep); }
    };
    FramePlan PlanFrame(const RenderQueue& queue, glm::ivec2 drawableSize);
    // The passes of one Render, in their order.
    void BeginTarget(uint32_t target, glm::ivec2 drawableSize);
    Projection UseLit(const RenderQueue& queue, glm::ivec2 drawableSize, const glm::vec4& veil);
    void DrawOpaque(const RenderQueue& queue, bool still, const Projection& projection);
    // Draws the still part, or copies it from the cache; true when copied.
    bool StillPart(const RenderQueue& queue, const FramePlan& plan, const Projection& projection,
                   glm::ivec2 drawableSize, const glm::vec4& veil);
    // The lit meshes' state after another pass.
    void RestoreLitState();
    void DrawBackdropPass(const SceneLighting& lighting, glm::ivec2 drawableSize, const glm::vec4& veil);
    void DrawTransparent(const RenderQueue& queue, const Projection& projection);
    void EndPasses();
    void Resolve(glm::ivec2 drawableSize);

    struct Mesh {
        uint32_t vao = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        uint32_t instanceBuffer = 0;
        int indexCount = 0;
        size_t instanceCapacity = 0;
    };
    static void UploadMesh(Mesh& mesh, const MeshData& data);

    std::array<std::array<Mesh, kMeshDetailCount>, kMeshKindCount> mMeshes{};
    uint32_t mLitProgram = 0;
    uint32_t mGradientProgram = 0;
    uint32_t mImageProgram = 0;
    bool mImageProgramFailed = false;
    uint32_t mEmptyVao = 0;
    // Multisampled, or (without) the frames that use the kept picture.
    GlTarget mTarget;
    int mTargetAsked = -1;
    int mSamples = 0;
    int mWantedSamples = kDefaultSamples;
    bool mFlushEachBatch = false;
    int mMaxSamples = 0;
    int mLastDrawCalls = 0;
    int64_t mLastTriangles = 0;
    bool mPassTiming = false;
    std::array<double, kPassCount> mPassMs{};
    std::chrono::steady_clock::time_point mPassMark;
    std::array<std::vector<float>, kMeshDetailCount> mScratch;
    GlShadowPass mShadows;
    GlStillCache mStillCache;
    // This frame's still part, the last frame's, and the one kept.
    StillFrameKey mFrameKey;
    StillFrameKey mLastKey;
    StillFrameKey mKeptKey;
    // The last frame's view, to tell a drag from a still camera.
    RenderCamera mLastView;
    glm::ivec2 mLastViewSize{0};
    uint32_t mKeptBackdrop = 0;
    bool mStillCacheOn = true;
    bool mLastFromStill = false;
    bool mStillInWindowOn = true;
    bool mLastInWindow = false;
    uint64_t mStillRedraws = 0;

    int mViewProjLoc = -1;
    int mLightDirLoc = -1;
    int mLightColourLoc = -1;
    int mSkyLoc = -1;
    int mGroundLoc = -1;
    int mRimLoc = -1;
    int mCameraPosLoc = -1;
    int mFogColourLoc = -1;
    int mFogRangeLoc = -1;
    int mGradientTopLoc = -1;
    int mGradientBottomLoc = -1;
    int mGradientBandsLoc = -1;
    int mImageLoc = -1;
    int mImageUvLoc = -1;
    int mVeilLoc = -1;
    int mGradientVeilLoc = -1;
    int mImageVeilLoc = -1;
};

} // namespace Engine
