#include "backend/render/GlShadowPass.h"

#include "backend/render/GlProgram.h"
#include "platform/Log.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

// The instance layout is the lit program's (world matrix at 2..5, normal
// matrix at 6..8), so the same vertex arrays serve all three programs.
const char* kCasterVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iWorld0;
layout(location = 3) in vec4 iWorld1;
layout(location = 4) in vec4 iWorld2;
layout(location = 5) in vec4 iWorld3;
uniform mat4 uViewProj;
out float vNear;
void main() {
    gl_Position = uViewProj * (mat4(iWorld0, iWorld1, iWorld2, iWorld3) * vec4(aPosition, 1.0));
    vNear = 0.5 - 0.5 * gl_Position.z / gl_Position.w;
}
)";

const char* kCasterFragment = R"(#version 330 core
in float vNear;
out vec4 oColour;
// Never 0: that is "nothing here".
void main() { oColour = vec4(max(vNear, 1.0 / 255.0), 0.0, 0.0, 1.0); }
)";

const char* kProjectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iWorld0;
layout(location = 3) in vec4 iWorld1;
layout(location = 4) in vec4 iWorld2;
layout(location = 5) in vec4 iWorld3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
uniform mat4 uViewProj;
uniform mat4 uProjViewProj;
uniform vec3 uProjDir;
out vec3 vProj;
out float vFacing;
void main() {
    vec4 worldPos = mat4(iWorld0, iWorld1, iWorld2, iWorld3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 p = uProjViewProj * worldPos;
    vProj = vec3(p.xy / p.w * 0.5 + 0.5, 0.5 + 0.5 * p.z / p.w);
    // Surfaces turned away from the projector receive nothing, and grazing
    // ones fade out instead of smearing long streaks.
    vFacing = clamp(-dot(n, uProjDir) * 3.0, 0.0, 1.0);
    gl_Position = uViewProj * worldPos;
}
)";

// Four taps around the texel: a soft edge at the picture's resolution.
const char* kProjectFragment = R"(#version 330 core
in vec3 vProj;
in float vFacing;
uniform sampler2D uShadow;
uniform vec4 uColour;
uniform vec2 uBiasReach; // in the projector's depth, 0..1
uniform vec2 uTexel;
out vec4 oColour;
float Tap(vec2 uv) {
    float s = texture(uShadow, uv).r;
    float gap = vProj.z - (1.0 - s);
    return (s > 0.0 && gap > uBiasReach.x && gap < uBiasReach.y) ? 1.0 : 0.0;
}
void main() {
    if (vFacing <= 0.0 || any(lessThan(vProj, vec3(0.0))) || any(greaterThan(vProj, vec3(1.0)))) discard;
    float shade = 0.25 * (Tap(vProj.xy + vec2(-uTexel.x, -uTexel.y)) + Tap(vProj.xy + vec2(uTexel.x, -uTexel.y)) +
                          Tap(vProj.xy + vec2(-uTexel.x, uTexel.y)) + Tap(vProj.xy + uTexel));
    vec2 edge = min(vProj.xy, 1.0 - vProj.xy);
    float a = uColour.a * shade * vFacing * clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
    if (a <= 0.0) discard;
    oColour = vec4(uColour.rgb, a);
}
)";

// A caster this close in front of a surface is the surface itself (the
// picture's depth steps are coarse); beyond the reach it belongs to another
// floor. World units.
constexpr float kBiasUnits = 0.35f;
constexpr float kReachUnits = 9.0f;

} // namespace

GlShadowPass::~GlShadowPass() {
    for (auto& [id, target] : mTargets) Release(target);
    if (mCasterProgram) glDeleteProgram(mCasterProgram);
    if (mProjectProgram) glDeleteProgram(mProjectProgram);
}

bool GlShadowPass::Init(std::string* error) {
    mCasterProgram = GlProgram::Build("shadow caster", kCasterVertex, kCasterFragment, error);
    if (!mCasterProgram) return false;
    mProjectProgram = GlProgram::Build("shadow projection", kProjectVertex, kProjectFragment, error);
    if (!mProjectProgram) return false;
    mCasterViewProjLoc = glGetUniformLocation(mCasterProgram, "uViewProj");
    mViewProjLoc = glGetUniformLocation(mProjectProgram, "uViewProj");
    mProjViewProjLoc = glGetUniformLocation(mProjectProgram, "uProjViewProj");
    mProjDirLoc = glGetUniformLocation(mProjectProgram, "uProjDir");
    mShadowLoc = glGetUniformLocation(mProjectProgram, "uShadow");
    mColourLoc = glGetUniformLocation(mProjectProgram, "uColour");
    mBiasReachLoc = glGetUniformLocation(mProjectProgram, "uBiasReach");
    mTexelLoc = glGetUniformLocation(mProjectProgram, "uTexel");
    return true;
}

void GlShadowPass::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = {};
}

void GlShadowPass::BeginCasters(const RenderQueue::ShadowPass& pass) {
    Target& target = mTargets[pass.targetId];
    if (target.size != pass.size || !target.framebuffer) {
        Release(target);
        glGenTextures(1, &target.texture);
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pass.size.x, pass.size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Nearest: blending two depths would invent a caster between them;
        // the projection's taps make the edge soft instead.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Renderer: cannot draw into a {}x{} shadow picture", pass.size.x, pass.size.y);
        target.size = pass.size;
    }
    target.used = true;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, pass.size.x, pass.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The nearest caster wins each texel, in any drawing order.
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(mCasterProgram);
    glUniformMatrix4fv(mCasterViewProjLoc, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
}

void GlShadowPass::EndCasters(uint32_t framebuffer, glm::ivec2 viewport) {
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, viewport.x, viewport.y);
}

bool GlShadowPass::BeginProjection(const RenderQueue::ShadowProjection& projection, const glm::mat4& viewProj,
                                   const glm::vec4& veil) {
    const auto found = mTargets.find(projection.textureId);
    if (found == mTargets.end() || !found->second.used) return false;
    const Target& target = found->second;
    glUseProgram(mProjectProgram);
    glUniformMatrix4fv(mViewProjLoc, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(mProjViewProjLoc, 1, GL_FALSE, glm::value_ptr(projection.viewProj));
    // The direction the picture travels: from its near plane to its far one.
    const glm::mat4 inverse = glm::inverse(projection.viewProj);
    const glm::vec4 nearPoint = inverse * glm::vec4(0.0f, 0.0f, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    glm::vec3 dir = glm::vec3(farPoint) / farPoint.w - glm::vec3(nearPoint) / nearPoint.w;
    dir = glm::length(dir) > 0.0f ? glm::normalize(dir) : glm::vec3(0.0f, -1.0f, 0.0f);
    glUniform3fv(mProjDirLoc, 1, glm::value_ptr(dir));
    const float range = projection.depthRange > 0.0f ? projection.depthRange : 1.0f;
    glUniform2f(mBiasReachLoc, kBiasUnits / range, kReachUnits / range);
    glUniform2f(mTexelLoc, 1.0f / static_cast<float>(target.size.x), 1.0f / static_cast<float>(target.size.y));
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
    // Drawn over the same surfaces: pulled forward so it wins the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    return true;
}

void GlShadowPass::EndProjection() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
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
