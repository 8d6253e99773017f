#pragma once

#include "backend/render/RenderQueue.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

// The GL side of projected shadows: small two-channel pictures the casters
// are drawn into as soft ellipses, and the pass that lays such a picture
// over the pieces of surface it can fall on. Needs the renderer's context
// current.
//
// A texel holds the nearness of the nearest caster (red: 1 at the
// projector's near plane, 0 where nothing was drawn) and how much the
// casters cover it (green), so a surface only darkens where a caster lies a
// little in front of it: a product shades its own floor, not every floor of
// the stack beneath it along the projection.
class GlShadowPass {
public:
    GlShadowPass() = default;
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    bool Init(std::string* error);

    // Draws the pass's picture (made or resized as needed) and leaves
    // framebuffer 0 bound; the draw calls issued. Only the part its casters
    // cover is stored, at the picture's texel size.
    int DrawPicture(const RenderQueue::ShadowPass& pass);
    // Lays the projection's picture over its pieces of surface into the
    // bound framebuffer, depth-tested against what is there; nothing when
    // the picture was not drawn this frame. The draw calls issued.
    int DrawProjection(const RenderQueue::ShadowProjection& projection, const glm::mat4& viewProj,
                       const glm::vec4& veil);

    // Frees the pictures no pass drew into since the last call.
    void ForgetUnused();

private:
    // Empty texels kept round the casters' part of a picture.
    static constexpr int kWindowMargin = 2;
    // A kept part's texture grows in steps of this many texels.
    static constexpr int kWindowStep = 64;
    // The part of a picture the casters cover, in its texels.
    struct Window {
        glm::ivec2 lo{0};
        glm::ivec2 size{0};
    };
    struct Target {
        uint32_t texture = 0;
        uint32_t framebuffer = 0;
        // The texture's size, and the whole picture's it stands for.
        glm::ivec2 size{0};
        glm::ivec2 full{0};
        Window window;
        // Drawn since the last ForgetUnused (else its projection shades
        // nothing).
        bool used = false;
    };
    static Window Covered(const RenderQueue::ShadowPass& pass);
    // Makes the target's texture hold at least size texels; false (logged)
    // when the driver cannot.
    static bool Fit(Target& target, glm::ivec2 size);
    static void Release(Target& target);
    // Streams data into buffer (fresh storage, grown as needed).
    static void Upload(uint32_t buffer, size_t& capacity, const void* data, size_t bytes);

    uint32_t mCasterProgram = 0;
    uint32_t mProjectProgram = 0;
    uint32_t mCasterVao = 0;
    uint32_t mCasterBuffer = 0;
    size_t mCasterCapacity = 0;
    uint32_t mPatchVao = 0;
    uint32_t mPatchBuffer = 0;
    size_t mPatchCapacity = 0;
    int mViewProjLoc = -1;
    int mProjViewProjLoc = -1;
    int mShadowLoc = -1;
    int mColourLoc = -1;
    int mBiasReachLoc = -1;
    int mWindowLoc = -1;
    std::unordered_map<uint64_t, Target> mTargets;
};

} // namespace Engine
