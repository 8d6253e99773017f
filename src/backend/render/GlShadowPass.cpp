#include "backend/render/GlShadowPass.h"

#include "backend/render/GlProgram.h"
#include "platform/Log.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

// One instanced quad per caster, from the vertex index alone: the ellipse's
// bounding square, widened to the soft edge.
const char* kCasterVertex = R"(#version 330 core
layout(location = 0) in vec2 iCentre;
layout(location = 1) in vec4 iAxes;
layout(location = 2) in float iNearZ;
uniform float uSpread;
out vec2 vDisc;
out float vNear;
void main() {
    vDisc = (vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0) * uSpread;
    vNear = 0.5 - 0.5 * iNearZ;
    gl_Position = vec4(iCentre + iAxes.xy * vDisc.x + iAxes.zw * vDisc.y, 0.0, 1.0);
}
)";

// Nearness over the whole quad (never 0: that is "nothing here"), so the
// filtered lookup never mixes it with emptiness where the cover still shows;
// the cover falls from full inside the outline to nothing at the spread.
const char* kCasterFragment = R"(#version 330 core
in vec2 vDisc;
in float vNear;
uniform float uSpread;
out vec4 oColour;
void main() {
    float cover = 1.0 - smoothstep(2.0 - uSpread, uSpread, length(vDisc));
    oColour = vec4(max(vNear, 1.0 / 255.0), cover, 0.0, 1.0);
}
)";

const char* kProjectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aFacing;
uniform mat4 uViewProj;
uniform mat4 uProjViewProj;
uniform vec4 uWindow; // the whole picture's 0..1 to the kept part's: scale xy, offset zw
out vec3 vProj;
out float vFacing;
void main() {
    vec4 p = uProjViewProj * vec4(aPosition, 1.0);
    vProj = p.xyz / p.w * 0.5 + 0.5;
    vProj.xy = vProj.xy * uWindow.xy + uWindow.zw;
    vFacing = aFacing;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// One filtered tap: the picture's cover is already soft.
const char* kProjectFragment = R"(#version 330 core
in vec3 vProj;
in float vFacing;
uniform sampler2D uShadow;
uniform vec4 uColour;
uniform vec2 uBiasReach; // in the projector's depth, 0..1
out vec4 oColour;
void main() {
    vec2 s = texture(uShadow, vProj.xy).rg;
    float gap = vProj.z - (1.0 - s.r);
    float a = (gap > uBiasReach.x && gap < uBiasReach.y) ? uColour.a * s.g * vFacing : 0.0;
    if (a < 1.0 / 255.0) discard;
    oColour = vec4(uColour.rgb, a);
}
)";

// A caster this close in front of a surface is the surface itself (the
// picture's depth steps are coarse). World units.
constexpr float kBiasUnits = 0.35f;

using Blob = RenderQueue::ShadowBlob;
using Vertex = RenderQueue::ShadowVertex;

void InstanceAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Blob), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

} // namespace

GlShadowPass::~GlShadowPass() {
    for (auto& [id, target] : mTargets) Release(target);
    if (mCasterProgram) glDeleteProgram(mCasterProgram);
    if (mProjectProgram) glDeleteProgram(mProjectProgram);
    if (mCasterBuffer) glDeleteBuffers(1, &mCasterBuffer);
    if (mPatchBuffer) glDeleteBuffers(1, &mPatchBuffer);
    if (mCasterVao) glDeleteVertexArrays(1, &mCasterVao);
    if (mPatchVao) glDeleteVertexArrays(1, &mPatchVao);
}

bool GlShadowPass::Init(std::string* error) {
    mCasterProgram = GlProgram::Build("shadow caster", kCasterVertex, kCasterFragment, error);
    if (!mCasterProgram) return false;
    mProjectProgram = GlProgram::Build("shadow projection", kProjectVertex, kProjectFragment, error);
    if (!mProjectProgram) return false;
    glUseProgram(mCasterProgram);
    glUniform1f(glGetUniformLocation(mCasterProgram, "uSpread"), Blob::kSpread);
    mViewProjLoc = glGetUniformLocation(mProjectProgram, "uViewProj");
    mProjViewProjLoc = glGetUniformLocation(mProjectProgram, "uProjViewProj");
    mShadowLoc = glGetUniformLocation(mProjectProgram, "uShadow");
    mColourLoc = glGetUniformLocation(mProjectProgram, "uColour");
    mBiasReachLoc = glGetUniformLocation(mProjectProgram, "uBiasReach");
    mWindowLoc = glGetUniformLocation(mProjectProgram, "uWindow");
    glUseProgram(0);

    glGenVertexArrays(1, &mCasterVao);
    glGenBuffers(1, &mCasterBuffer);
    glBindVertexArray(mCasterVao);
    glBindBuffer(GL_ARRAY_BUFFER, mCasterBuffer);
    InstanceAttribute(0, 2, offsetof(Blob, centre));
    InstanceAttribute(1, 4, offsetof(Blob, axisU)); // axisU then axisV
    InstanceAttribute(2, 1, offsetof(Blob, nearZ));

    glGenVertexArrays(1, &mPatchVao);
    glGenBuffers(1, &mPatchBuffer);
    glBindVertexArray(mPatchVao);
    glBindBuffer(GL_ARRAY_BUFFER, mPatchBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, facing)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void GlShadowPass::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = {};
}

void GlShadowPass::Upload(uint32_t buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Fresh storage every draw, so the driver never waits for last frame's
    // draw to finish reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

GlShadowPass::Window GlShadowPass::Covered(const RenderQueue::ShadowPass& pass) {
    glm::vec2 lo(1.0f), hi(-1.0f);
    for (const Blob& blob : pass.blobs) {
        // The quad the caster program draws: the ellipse's square, widened
        // to the soft edge.
        const glm::vec2 reach = Blob::kSpread * (glm::abs(blob.axisU) + glm::abs(blob.axisV));
        lo = glm::min(lo, blob.centre - reach);
        hi = glm::max(hi, blob.centre + reach);
    }
    Window window;
    if (!(lo.x < hi.x && lo.y < hi.y)) return window;
    const glm::vec2 size(pass.size);
    // Empty texels all round: the filtered lookup at the part's edge, and
    // clamped beyond it, reads emptiness as it would in the whole picture.
    window.lo = glm::clamp(glm::ivec2(glm::floor((lo * 0.5f + 0.5f) * size)) - kWindowMargin, glm::ivec2(0), pass.size);
    const glm::ivec2 hiTexel =
        glm::clamp(glm::ivec2(glm::ceil((hi * 0.5f + 0.5f) * size)) + kWindowMargin, glm::ivec2(0), pass.size);
    window.size = glm::max(hiTexel - window.lo, glm::ivec2(0));
    return window;
}

bool GlShadowPass::Fit(Target& target, glm::ivec2 size) {
    // In steps, so casters walking about do not remake it every frame; a
    // texture far larger than needed (the casters gathered again after a
    // wide view) is given back.
    const glm::ivec2 grown = (glm::max(size, glm::ivec2(1)) + kWindowStep - 1) / kWindowStep * kWindowStep;
    const bool holds = target.size.x >= size.x && target.size.y >= size.y;
    const bool oversized = target.size.x * target.size.y > 4 * grown.x * grown.y;
    if (target.framebuffer && holds && !oversized) return true;
    Release(target);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, grown.x, grown.y, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: cannot draw into a {}x{} shadow picture", grown.x, grown.y);
        Release(target);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    target.size = grown;
    return true;
}

int GlShadowPass::DrawPicture(const RenderQueue::ShadowPass& pass) {
    if (pass.size.x <= 0 || pass.size.y <= 0) return 0;
    Target& target = mTargets[pass.targetId];
    // Only the part of the picture the casters cover is kept, at the
    // picture's own texel size: around a factory that is a few per cent of
    // it, and clearing and storing the rest cost as much as the casters.
    const Window window = Covered(pass);
    if (window.size.x <= 0 || window.size.y <= 0 || !Fit(target, window.size)) return 0;
    target.used = true;
    target.window = window;
    target.full = pass.size;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The whole picture's viewport, moved so the kept part lands at the
    // texture's corner: every caster covers the texels it would there.
    glViewport(-window.lo.x, -window.lo.y, pass.size.x, pass.size.y);
    // The nearest caster and the fullest cover win each texel, in any
    // drawing order.
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(mCasterProgram);
    glBindVertexArray(mCasterVao);
    Upload(mCasterBuffer, mCasterCapacity, pass.blobs.data(), pass.blobs.size() * sizeof(Blob));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(pass.blobs.size()));
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 1;
}

int GlShadowPass::DrawProjection(const RenderQueue::ShadowProjection& projection, const glm::mat4& viewProj,
                                 const glm::vec4& veil) {
    const auto found = mTargets.find(projection.textureId);
    if (projection.patches.empty() || found == mTargets.end() || !found->second.used) return 0;
    const Target& target = found->second;
    glUseProgram(mProjectProgram);
    // The whole picture's 0..1 onto the kept part's place in the texture.
    const glm::vec2 texels(target.size);
    const glm::vec2 scale = glm::vec2(target.full) / texels;
    const glm::vec2 offset = -glm::vec2(target.window.lo) / texels;
    glUniform4f(mWindowLoc, scale.x, scale.y, offset.x, offset.y);
    glUniformMatrix4fv(mViewProjLoc, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(mProjViewProjLoc, 1, GL_FALSE, glm::value_ptr(projection.viewProj));
    const float range = projection.depthRange > 0.0f ? projection.depthRange : 1.0f;
    glUniform2f(mBiasReachLoc, kBiasUnits / range, projection.reachUnits / range);
    // A popup's dimming covers the shadows as it covers everything else.
    const glm::vec3 rgb = glm::mix(glm::vec3(projection.colour), glm::vec3(veil), veil.a);
    glUniform4f(mColourLoc, rgb.r, rgb.g, rgb.b, projection.colour.a * (1.0f - veil.a));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glUniform1i(mShadowLoc, 0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Drawn over the same surfaces: pulled forward so it wins the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    glBindVertexArray(mPatchVao);
    Upload(mPatchBuffer, mPatchCapacity, projection.patches.data(), projection.patches.size() * sizeof(Vertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(projection.patches.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    return 1;
}

void GlShadowPass::ForgetUnused() {
    for (auto it = mTargets.begin(); it != mTargets.end();) {
        if (!it->second.used) {
            Release(it->second);
            it = mTargets.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine
