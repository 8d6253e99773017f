#include "backend/render/GlRenderer.h"

#include "backend/render/GlProgram.h"
#include "backend/render/MeshBuilder.h"
#include "backend/render/RenderQueue.h"
#include "platform/Log.h"
#include "platform/render/MeshStats.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace Engine {

namespace {

// Per instance: world matrix (16), normal matrix (9), colour (4).
constexpr int kInstanceFloats = 29;

// Lighting is evaluated per vertex. On a software rasteriser the per-pixel
// cost is what limits the frame, and with one directional light, a hemisphere
// and a soft rim the meshes' smooth normals interpolate to nearly the same
// picture. Colours arrive in sRGB and are lit in linear space, with gamma 2
// (square, square root) standing in for the exact curve; the uniform colours
// come in already linear.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iWorld0;
layout(location = 3) in vec4 iWorld1;
layout(location = 4) in vec4 iWorld2;
layout(location = 5) in vec4 iWorld3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColour;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uRim;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform vec4 uVeil;
out vec4 vColour;
void main() {
    mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
    vec4 worldPos = world * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 toLight = -uLightDir;
    vec3 toEye = normalize(uCameraPos - worldPos.xyz);
    // Planes are seen from both sides: light the side that faces the eye.
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 albedo = iColour.rgb * iColour.rgb;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    // Wrapped diffuse keeps the shadow side soft instead of black.
    float wrap = clamp((dot(n, toLight) + 0.4) * (1.0 / 1.4), 0.0, 1.0);
    vec3 colour = albedo * (ambient + uLightColour * wrap);
    float facing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    colour += (facing * facing * facing * uRim) * uSky;
    float h = clamp(dot(n, normalize(toLight + toEye)), 0.0, 1.0);
    h *= h; h *= h; h *= h; h *= h; h *= h; // h^32
    colour += (h * 0.12) * uLightColour;
    if (uFogRange.y > uFogRange.x) {
        float fog = clamp((distance(uCameraPos, worldPos.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        colour = mix(colour, uFogColour, fog);
    }
    vColour = vec4(mix(sqrt(clamp(colour, 0.0, 1.0)), uVeil.rgb, uVeil.a), iColour.a);
    gl_Position = uViewProj * worldPos;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

// The backdrop is drawn at the far plane after the opaque meshes, so only
// pixels nothing covers are shaded. On a software rasteriser a fragment shader
// that samples or even branches towards a sampler costs several milliseconds
// over a full screen, so the gradient and the picture are separate programs,
// and the gradient's smooth curve is evaluated per vertex on horizontal bands:
// its pixels only interpolate a colour.
const char* kGradientVertex = R"(#version 330 core
uniform vec4 uTop;
uniform vec4 uBottom;
uniform float uBands;
uniform vec4 uVeil;
out vec4 vColour;
void main() {
    // A triangle strip of bands from the bottom edge up, from the vertex index alone.
    float h = float(gl_VertexID >> 1) / uBands;
    vec2 p = vec2(float(gl_VertexID & 1), h);
    // The screen spans the lower half of the curve: the top colour is only
    // approached, which keeps the backdrop calm.
    vec4 c = mix(uBottom, uTop, smoothstep(0.0, 1.0, 0.5 * h));
    vColour = vec4(mix(c.rgb, uVeil.rgb, uVeil.a), 1.0);
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kGradientFragment = R"(#version 330 core
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vColour; }
)";

const char* kImageVertex = R"(#version 330 core
out vec2 vScreen;
void main() {
    // One triangle covering the screen, from the vertex index alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = p * 0.5;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kImageFragment = R"(#version 330 core
in vec2 vScreen;
uniform sampler2D uImage;
uniform vec4 uImageUv; // offset xy, scale zw
uniform vec4 uVeil;
out vec4 oColour;
void main() {
    // Images are uploaded top row first; the screen's y grows upwards.
    vec2 uv = uImageUv.xy + vec2(vScreen.x, 1.0 - vScreen.y) * uImageUv.zw;
    oColour = vec4(mix(texture(uImage, uv).rgb, uVeil.rgb, uVeil.a), 1.0);
}
)";

// Eight-bit colour cannot show the difference between the curve and its
// chords at this many bands.
constexpr int kGradientBands = 16;

bool Fail(std::string* error, std::string message) {
    Log::Error("Renderer: {}", message);
    if (error) *error = std::move(message);
    return false;
}

} // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error, int samples, bool flushEachBatch) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->mWantedSamples = std::max(0, samples);
    renderer->mFlushEachBatch = flushEachBatch;
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string* error) {
    std::string reason;
    mLitProgram = GlProgram::Build("lit", kLitVertex, kLitFragment, &reason);
    if (!mLitProgram) return Fail(error, reason);
    mGradientProgram = GlProgram::Build("gradient", kGradientVertex, kGradientFragment, &reason);
    if (!mGradientProgram) return Fail(error, reason);

    mViewProjLoc = glGetUniformLocation(mLitProgram, "uViewProj");
    mLightDirLoc = glGetUniformLocation(mLitProgram, "uLightDir");
    mLightColourLoc = glGetUniformLocation(mLitProgram, "uLightColour");
    mSkyLoc = glGetUniformLocation(mLitProgram, "uSky");
    mGroundLoc = glGetUniformLocation(mLitProgram, "uGround");
    mRimLoc = glGetUniformLocation(mLitProgram, "uRim");
    mCameraPosLoc = glGetUniformLocation(mLitProgram, "uCameraPos");
    mFogColourLoc = glGetUniformLocation(mLitProgram, "uFogColour");
    mFogRangeLoc = glGetUniformLocation(mLitProgram, "uFogRange");
    mGradientTopLoc = glGetUniformLocation(mGradientProgram, "uTop");
    mGradientBottomLoc = glGetUniformLocation(mGradientProgram, "uBottom");
    mGradientBandsLoc = glGetUniformLocation(mGradientProgram, "uBands");
    mVeilLoc = glGetUniformLocation(mLitProgram, "uVeil");
    mGradientVeilLoc = glGetUniformLocation(mGradientProgram, "uVeil");
    if (!mShadows.Init(&reason)) return Fail(error, reason);

    glGenVertexArrays(1, &mEmptyVao);
    for (size_t kind = 0; kind < kMeshKindCount; ++kind)
        for (size_t detail = 0; detail < kMeshDetailCount; ++detail) {
            const MeshData data = MeshBuilder::Build(static_cast<MeshKind>(kind), static_cast<MeshDetail>(detail));
            // Developer tools count the shapes at the detail a mesh gets by default.
            if (static_cast<MeshDetail>(detail) == MeshDetail::Medium)
                MeshStats::Set(static_cast<MeshKind>(kind), {static_cast<int>(data.indices.size() / 3),
                                                             static_cast<int>(data.vertices.size())});
            UploadMesh(mMeshes[kind][detail], data);
        }
    glBindVertexArray(0);
    glGetIntegerv(GL_MAX_SAMPLES, &mMaxSamples);
    if (glGetError() != GL_NO_ERROR) return Fail(error, "GL error while creating meshes");
    return true;
}

void GlRenderer::UploadMesh(Mesh& mesh, const MeshData& data) {
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glGenBuffers(1, &mesh.instanceBuffer);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());

    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    const struct {
        GLuint location;
        GLint size;
        int offset;
    } attributes[] = {{2, 4, 0}, {3, 4, 4}, {4, 4, 8}, {5, 4, 12}, {6, 3, 16}, {7, 3, 19}, {8, 3, 22}, {9, 4, 25}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<size_t>(a.offset) * sizeof(float)));
        glVertexAttribDivisor(a.location, 1);
    }
}

GlRenderer::~GlRenderer() {
    for (auto& details : mMeshes) {
        for (Mesh& mesh : details) {
            glDeleteBuffers(1, &mesh.vertexBuffer);
            glDeleteBuffers(1, &mesh.indexBuffer);
            glDeleteBuffers(1, &mesh.instanceBuffer);
            glDeleteVertexArrays(1, &mesh.vao);
        }
    }
    glDeleteVertexArrays(1, &mEmptyVao);
    if (mLitProgram) glDeleteProgram(mLitProgram);
    if (mGradientProgram) glDeleteProgram(mGradientProgram);
    if (mImageProgram) glDeleteProgram(mImageProgram);
}

void GlRenderer::EnsureTarget(glm::ivec2 size, int samples) {
    if (mTarget.Held() && mTarget.Size() == size && mTargetAsked == samples) return;
    mTargetAsked = samples;
    // Try multisampling first, then fall back to a plain target; some drivers
    // advertise samples they cannot allocate at every size.
    const int previous = mTarget.Samples();
    for (const int tried : {samples, 0}) {
        if (!mTarget.Allocate(size, tried)) continue;
        if (tried != previous || samples > 0)
            Log::Debug("Renderer: {}x{} target with {} samples", size.x, size.y, tried);
        return;
    }
    Log::Error("Renderer: cannot create a {}x{} render target", size.x, size.y);
}

void GlRenderer::DrawInstances(size_t kind, const std::vector<RenderQueue::Instance>& list,
                               const Projection& projection) {
    if (list.empty()) return;
    const auto meshKind = static_cast<MeshKind>(kind);
    for (auto& scratch : mScratch) scratch.clear();
    const glm::vec4 depthRow(projection.viewProj[0][3], projection.viewProj[1][3], projection.viewProj[2][3],
                             projection.viewProj[3][3]);
    for (const RenderQueue::Instance& instance : list) {
        const glm::mat4& world = instance.world;
        const glm::mat3 basis(world);
        // The shape spans its unit cube: its largest scaled axis is its size.
        const float size = std::sqrt(std::max({glm::dot(basis[0], basis[0]), glm::dot(basis[1], basis[1]),
                                               glm::dot(basis[2], basis[2])}));
        const float w = glm::dot(depthRow, world[3]);
        const float sizePx = w > 0.0f ? size * projection.pixelsPerUnit / w : 0.0f;
        std::vector<float>& out = mScratch[static_cast<size_t>(MeshDetailPolicy::For(meshKind, sizePx))];
        const size_t at = out.size();
        out.resize(at + kInstanceFloats);
        const glm::mat3 normal = glm::inverseTranspose(basis);
        std::copy_n(glm::value_ptr(world), 16, out.data() + at);
        std::copy_n(glm::value_ptr(normal), 9, out.data() + at + 16);
        std::copy_n(glm::value_ptr(instance.colour), 4, out.data() + at + 25);
    }
    for (size_t detail = 0; detail < kMeshDetailCount; ++detail) {
        const std::vector<float>& data = mScratch[detail];
        if (data.empty()) continue;
        Mesh& mesh = mMeshes[kind][detail];
        const size_t count = data.size() / kInstanceFloats;
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
        if (count > mesh.instanceCapacity) mesh.instanceCapacity = std::max(count, mesh.instanceCapacity * 2);
        // Fresh storage every draw, so the driver never waits for last frame's
        // draw to finish reading the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.instanceCapacity * kInstanceFloats * sizeof(float)),
                     nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data());
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++mLastDrawCalls;
        mLastTriangles += static_cast<int64_t>(mesh.indexCount / 3) * static_cast<int64_t>(count);
    }
}

bool GlRenderer::EnsureImageProgram() {
    if (mImageProgram) return true;
    if (mImageProgramFailed) return false;
    std::string reason;
    mImageProgram = GlProgram::Build("background image", kImageVertex, kImageFragment, &reason);
    if (!mImageProgram) {
        // Once: the gradient stands in for the picture from then on.
        Log::Error("Renderer: {}; the backdrop is drawn as a gradient", reason);
        mImageProgramFailed = true;
        return false;
    }
    mImageLoc = glGetUniformLocation(mImageProgram, "uImage");
    mImageUvLoc = glGetUniformLocation(mImageProgram, "uImageUv");
    mImageVeilLoc = glGetUniformLocation(mImageProgram, "uVeil");
    return true;
}

void GlRenderer::DrawBackdrop(const SceneLighting& lighting, glm::ivec2 drawableSize, const glm::vec4& veil) {
    // The picture's program is built when a camera first shows a picture:
    // a game whose backdrops are all gradients never holds it in the driver.
    const bool useImage = lighting.backgroundTexture != 0 && lighting.backgroundImageSize.x > 0 &&
                          lighting.backgroundImageSize.y > 0 && EnsureImageProgram();
    glBindVertexArray(mEmptyVao);
    if (useImage) {
        glUseProgram(mImageProgram);
        // Cover the screen and keep the picture's proportions: the longer
        // side is cropped evenly on both ends.
        const float screenAspect = static_cast<float>(drawableSize.x) / static_cast<float>(drawableSize.y);
        const float imageAspect = lighting.backgroundImageSize.x / lighting.backgroundImageSize.y;
        glm::vec2 scale(1.0f);
        if (imageAspect > screenAspect) scale.x = screenAspect / imageAspect;
        else scale.y = imageAspect / screenAspect;
        const glm::vec2 offset = (glm::vec2(1.0f) - scale) * 0.5f;
        glUniform4f(mImageUvLoc, offset.x, offset.y, scale.x, scale.y);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, lighting.backgroundTexture);
        glUniform1i(mImageLoc, 0);
        glUniform4fv(mImageVeilLoc, 1, glm::value_ptr(veil));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        glUseProgram(mGradientProgram);
        glUniform4fv(mGradientTopLoc, 1, glm::value_ptr(lighting.backgroundTop));
        glUniform4fv(mGradientBottomLoc, 1, glm::value_ptr(lighting.backgroundBottom));
        glUniform1f(mGradientBandsLoc, static_cast<float>(kGradientBands));
        glUniform4fv(mGradientVeilLoc, 1, glm::value_ptr(veil));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kGradientBands + 1));
    }
}

void GlRenderer::DrawShadowPictures(const RenderQueue& queue) {
    for (const RenderQueue::ShadowPass& pass : queue.ShadowPasses()) {
        const int draws = mShadows.DrawPicture(pass);
        mLastDrawCalls += draws;
        if (draws) FlushBatch();
    }
}

void GlRenderer::DrawShadowProjections(const RenderQueue& queue, const Projection& projection, const glm::vec4& veil) {
    for (const RenderQueue::ShadowProjection& shadow : queue.ShadowProjections()) {
        const int draws = mShadows.DrawProjection(shadow, projection.viewProj, veil);
        mLastDrawCalls += draws;
        if (draws) FlushBatch();
    }
    glUseProgram(mLitProgram);
}

void GlRenderer::FlushBatch() {
    // A software rasteriser starts drawing what it was given at a flush, on
    // its own threads, while this one goes on shading and binning the next
    // batch: without it every triangle of the frame is binned first and
    // rasterised afterwards, one after the other.
    if (mFlushEachBatch) glFlush();
}

void GlRenderer::MarkPass(Pass pass) {
    if (!mPassTiming) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    mPassMs[static_cast<size_t>(pass)] += std::chrono::duration<double, std::milli>(now - mPassMark).count();
    mPassMark = now;
}

void GlRenderer::Render(const RenderQueue& queue, glm::ivec2 drawableSize) {
    mPassMs.fill(0.0);
    if (mPassTiming) {
        glFinish();
        mPassMark = std::chrono::steady_clock::now();
    }
    mLastDrawCalls = 0;
    mLastTriangles = 0;
    mLastFromStill = false;
    mLastInWindow = false;
    if (drawableSize.x <= 0 || drawableSize.y <= 0) return; // minimised
    const FramePlan plan = PlanFrame(queue, drawableSize);
    mLastInWindow = plan.window;
    if (!plan.drawable) return;
    const SceneLighting& lighting = queue.Lighting();
    const glm::vec4 veil = glm::clamp(lighting.veil, glm::vec4(0.0f), glm::vec4(1.0f));
    DrawShadowPictures(queue);
    MarkPass(Pass::ShadowPicture);
    BeginTarget(plan.target, drawableSize);
    const Projection projection = UseLit(queue, drawableSize, veil);
    mLastFromStill = StillPart(queue, plan, projection, drawableSize, veil);
    MarkPass(Pass::Still);
    DrawOpaque(queue, false, projection);
    MarkPass(Pass::Moving);
    DrawShadowProjections(queue, projection, veil);
    MarkPass(Pass::Projection);
    // The backdrop comes after the opaque meshes, so only the pixels they
    // leave are shaded: in a frame that keeps no picture after all of them,
    // else after the still ones, into the picture (a moving shape drawn over
    // it later hides it there as the depth test would have).
    if (!plan.BackdropInPicture()) DrawBackdropPass(lighting, drawableSize, veil);
    MarkPass(Pass::Backdrop);
    // Translucent shapes show their far side through the near one and hide
    // nothing behind them.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    DrawTransparent(queue, projection);
    MarkPass(Pass::Transparent);
    EndPasses();
    if (plan.target != 0) Resolve(drawableSize);
}

GlRenderer::FramePlan GlRenderer::PlanFrame(const RenderQueue& queue, glm::ivec2 drawableSize) {
    FramePlan plan;
    const bool multisampled = mWantedSamples > 0 && mMaxSamples > 0;
    if (multisampled) {
        EnsureTarget(drawableSize, std::min(mWantedSamples, mMaxSamples));
        if (!mTarget.Held()) {
            plan.drawable = false;
            return plan;
        }
        plan.target = mTarget.Framebuffer();
    }
    mSamples = multisampled ? mTarget.Samples() : 0;
    plan.caching = mStillCacheOn && !mStillCache.Broken();
    if (plan.caching) {
        mFrameKey.Build(queue, drawableSize, mSamples);
        plan.restore = mStillCache.Held() && mFrameKey == mKeptKey;
        // Through a target of ours kept only once it has held for two
        // frames: a moving camera never pays for the copy.
        plan.keep = mFrameKey == mLastKey;
    }
    // Copied out of the window's surface the picture costs next to nothing
    // to keep, so there a new still part is kept from its first frame
    // unless the view itself moved (a drag, where no two frames match):
    // a shape joining or leaving it then costs one frame drawn in full
    // instead of two.
    const bool sameView = drawableSize == mLastViewSize && queue.Camera().view == mLastView.view &&
                          queue.Camera().projection == mLastView.projection;
    mLastView = queue.Camera();
    mLastViewSize = drawableSize;
    const bool keepEarly = plan.caching && sameView;
    // Without multisampling every frame draws straight into the window's
    // surface, and the kept picture is copied out of it and back into it
    // (see GlStillCache): no copy of the whole frame to the window at the
    // end. Where the driver refuses those copies the frames that use the
    // kept picture draw into a target of ours, which copies into the
    // picture as memory, and then copy its colour to the window.
    if (!multisampled && (plan.restore || plan.keep || keepEarly)) {
        if (mStillInWindowOn && !mStillCache.WindowBroken()) {
            plan.window = true;
            plan.keep = plan.keep || keepEarly;
        } else if (plan.restore || plan.keep) {
            EnsureTarget(drawableSize, 0);
            if (mTarget.Held()) plan.target = mTarget.Framebuffer();
            else plan.restore = plan.keep = false;
        }
    }
    return plan;
}

bool GlRenderer::StillPart(const RenderQueue& queue, const FramePlan& plan, const Projection& projection,
                           glm::ivec2 drawableSize, const glm::vec4& veil) {
    if (plan.restore && (plan.window ? mStillCache.RestoreWindow(drawableSize) : mStillCache.Restore(mTarget))) {
        mLastKey.Swap(mFrameKey);
        return true;
    }
    if (plan.caching) ++mStillRedraws;
    // Only depth is cleared: the backdrop, drawn at the far plane after the
    // meshes, writes every pixel they leave, so clearing colour too would
    // write the whole screen once more for nothing. A copy replaces both.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawOpaque(queue, true, projection);
    if (plan.BackdropInPicture()) {
        DrawBackdropPass(queue.Lighting(), drawableSize, veil);
        RestoreLitState();
    }
    if (plan.caching) {
        const bool saved = plan.keep && (plan.window ? mStillCache.SaveWindow(drawableSize)
                                                     : plan.target != 0 && mStillCache.Save(mTarget));
        if (saved) {
            mKeptKey = mFrameKey;
            mKeptBackdrop = queue.Lighting().backgroundTexture;
        }
        mLastKey.Swap(mFrameKey);
    }
    return false;
}

void GlRenderer::SetStillCache(bool on) {
    mStillCacheOn = on;
    mKeptKey.Reset();
    mLastKey.Reset();
    mStillCache.Forget();
}

void GlRenderer::SetStillInWindow(bool on) {
    if (on == mStillInWindowOn) return;
    mStillInWindowOn = on;
    // The kept picture lies the other way up in the other mode.
    mKeptKey.Reset();
    mStillCache.Forget();
}

void GlRenderer::RenderInset(const RenderQueue& queue, glm::ivec4 rect, glm::ivec2 drawableSize) {
    // Clipped to the screen: a window sliding in may hang over an edge.
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.z, drawableSize.x), y1 = std::min(rect.y + rect.w, drawableSize.y);
    if (x1 <= x0 || y1 <= y0 || rect.z <= 0 || rect.w <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport is the whole rectangle so the picture does not squash
    // when the rectangle is cut by the screen edge; the scissor does the cut.
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Projection projection = UseLit(queue, glm::ivec2(rect.z, rect.w), glm::vec4(0.0f));
    DrawOpaque(queue, true, projection);
    DrawOpaque(queue, false, projection);
    DrawTransparent(queue, projection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

void GlRenderer::BeginTarget(uint32_t target, glm::ivec2 drawableSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

GlRenderer::Projection GlRenderer::UseLit(const RenderQueue& queue, glm::ivec2 drawableSize,
                                          const glm::vec4& veil) {
    const SceneLighting& lighting = queue.Lighting();
    const RenderCamera& camera = queue.Camera();
    const glm::mat4 viewProj = camera.projection * camera.view;
    // Perspective or orthographic alike: the projection's vertical scale over
    // clip w, times half the viewport, is pixels per world unit.
    const Projection projection{viewProj, camera.projection[1][1] * 0.5f * static_cast<float>(drawableSize.y)};
    const glm::vec3 cameraPos = glm::vec3(glm::inverse(camera.view)[3]);
    glUseProgram(mLitProgram);
    glUniformMatrix4fv(mViewProjLoc, 1, GL_FALSE, glm::value_ptr(viewProj));
    const glm::vec3 lightDir = glm::length(lighting.lightDirection) > 0.0f ? glm::normalize(lighting.lightDirection)
                                                                           : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(mLightDirLoc, 1, glm::value_ptr(lightDir));
    // Same gamma-2 approximation as the shader.
    auto linear = [](glm::vec3 c) { return c * c; };
    const glm::vec3 lightColour = linear(lighting.lightColour) * lighting.lightIntensity;
    glUniform3fv(mLightColourLoc, 1, glm::value_ptr(lightColour));
    const glm::vec3 sky = linear(lighting.skyColour);
    const glm::vec3 ground = linear(lighting.groundColour);
    const glm::vec3 fog = linear(lighting.fogColour);
    glUniform3fv(mSkyLoc, 1, glm::value_ptr(sky));
    glUniform3fv(mGroundLoc, 1, glm::value_ptr(ground));
    glUniform1f(mRimLoc, lighting.rimStrength);
    glUniform3fv(mCameraPosLoc, 1, glm::value_ptr(cameraPos));
    glUniform3fv(mFogColourLoc, 1, glm::value_ptr(fog));
    glUniform2f(mFogRangeLoc, lighting.fogNear, lighting.fogFar);
    glUniform4fv(mVeilLoc, 1, glm::value_ptr(veil));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A view from a left-handed world (the scene's: +Z forward) into GL's
    // right-handed eye space mirrors the picture once, which turns every
    // triangle's winding around; the front faces are then the clockwise ones.
    const bool mirrored = glm::determinant(glm::mat3(camera.view)) < 0.0f;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    return projection;
}

void GlRenderer::DrawOpaque(const RenderQueue& queue, bool still, const Projection& projection) {
    for (size_t kind = 0; kind < kMeshKindCount; ++kind) {
        // Planes are seen from both sides (floors from below, walls behind).
        if (static_cast<MeshKind>(kind) == MeshKind::Plane) glDisable(GL_CULL_FACE);
        const auto& list = still ? queue.Still(static_cast<MeshKind>(kind)) : queue.Opaque(static_cast<MeshKind>(kind));
        DrawInstances(kind, list, projection);
        if (static_cast<MeshKind>(kind) == MeshKind::Plane) glEnable(GL_CULL_FACE);
        if (!list.empty()) FlushBatch();
    }
}

void GlRenderer::RestoreLitState() {
    glUseProgram(mLitProgram);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawBackdropPass(const SceneLighting& lighting, glm::ivec2 drawableSize, const glm::vec4& veil) {
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    DrawBackdrop(lighting, drawableSize, veil);
    ++mLastDrawCalls;
    FlushBatch();
}

void GlRenderer::DrawTransparent(const RenderQueue& queue, const Projection& projection) {
    glUseProgram(mLitProgram);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LESS);
    for (size_t kind = 0; kind < kMeshKindCount; ++kind) {
        const auto& list = queue.Transparent(static_cast<MeshKind>(kind));
        DrawInstances(kind, list, projection);
    }
    FlushBatch();
}

void GlRenderer::EndPasses() {
    // Leaves the state the UI pass and the next frame expect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    mShadows.ForgetUnused();
}

void GlRenderer::Resolve(glm::ivec2 drawableSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mTarget.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, drawableSize.x, drawableSize.y, 0, 0, drawableSize.x, drawableSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameImage GlRenderer::ReadFramebuffer(glm::ivec2 drawableSize) const {
    FrameImage image;
    if (drawableSize.x <= 0 || drawableSize.y <= 0) return image;
    image.width = drawableSize.x;
    image.height = drawableSize.y;
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom-up; pictures top-down.
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * row));
    // The window surface may keep garbage in alpha; a screenshot is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

uint32_t GlRenderer::CreateTexture(const FrameImage& image) {
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Log::Error("Renderer: cannot make a texture from an empty or malformed image");
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return texture;
}

void GlRenderer::DestroyTexture(uint32_t texture) {
    if (!texture) return;
    if (texture == mKeptBackdrop) {
        mKeptKey.Reset();
        mStillCache.Forget();
    }
    glDeleteTextures(1, &texture);
}

} // namespace Engine
