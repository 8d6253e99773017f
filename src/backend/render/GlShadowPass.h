#pragma once

#include "backend/render/RenderQueue.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

// The GL side of projected shadows: one-channel pictures the casters are
// drawn into, and the pass that lays such a picture over the receivers.
// The caller binds each mesh's instances and issues the draws; this class
// sets the programs, targets and state around them. Needs the renderer's
// context current.
//
// A texel holds the nearness of the nearest caster (1 at the projector's
// near plane, 0 where nothing was drawn), so a receiver only darkens where a
// caster lies a little in front of it: a product shades its own floor, not
// every floor of the stack beneath it along the projection.
class GlShadowPass {
public:
    GlShadowPass() = default;
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    bool Init(std::string* error);

    // Binds the pass's picture (made or resized as needed), clears it and
    // leaves the caster program bound with viewProj set.
    void BeginCasters(const RenderQueue::ShadowPass& pass);
    // Back to the given framebuffer and viewport size.
    void EndCasters(uint32_t framebuffer, glm::ivec2 viewport);

    // The projection program bound and set up, its picture on unit 0; false
    // when the picture was never drawn this frame (nothing to project).
    bool BeginProjection(const RenderQueue::ShadowProjection& projection, const glm::mat4& viewProj,
                         const glm::vec4& veil);
    void EndProjection();

    // Frees the pictures no pass drew into since the last call.
    void ForgetUnused();

    // Cached pictures (for tests and the benchmark's sanity).
    size_t TargetCount() const { return mTargets.size(); }

private:
    struct Target {
        uint32_t texture = 0;
        uint32_t framebuffer = 0;
        glm::ivec2 size{0};
        bool used = false;
    };
    static void Release(Target& target);

    uint32_t mCasterProgram = 0;
    uint32_t mProjectProgram = 0;
    int mCasterViewProjLoc = -1;
    int mViewProjLoc = -1;
    int mProjViewProjLoc = -1;
    int mShadowLoc = -1;
    int mColourLoc = -1;
    int mBiasReachLoc = -1;
    int mTexelLoc = -1;
    int mProjDirLoc = -1;
    std::unordered_map<uint64_t, Target> mTargets;
};

} // namespace Engine
