#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// A kept copy of a render target's colour and depth: the still part of the
// picture, drawn once and copied back at the start of each frame that shows
// the same. The copy is a framebuffer blit, which needs the same formats on
// both sides, so the cache takes the target's own (for the window's surface
// it asks the driver which depth and stencil it has). Needs the renderer's
// context current.
class GlStillCache {
public:
    GlStillCache() = default;
    ~GlStillCache();
    GlStillCache(const GlStillCache&) = delete;
    GlStillCache& operator=(const GlStillCache&) = delete;

    // Copies framebuffer `from` (0 for the window's surface) of that size
    // and sample count into the cache, making or remaking its buffers.
    // False (logged once) when the driver cannot: the cache then stays
    // unusable and the caller draws every frame in full.
    bool Save(uint32_t from, glm::ivec2 size, int samples);
    // Copies the kept picture into framebuffer `to`; false when there is
    // none of that size.
    bool Restore(uint32_t to, glm::ivec2 size) const;
    // The kept picture no longer matches anything.
    void Forget() { mHeld = false; }
    bool Held() const { return mHeld; }
    bool Broken() const { return mBroken; }
    // What its buffers take, for the memory report.
    size_t Bytes() const;

private:
    bool Allocate(uint32_t from, glm::ivec2 size, int samples);
    void Release();

    uint32_t mFramebuffer = 0;
    uint32_t mColour = 0;
    uint32_t mDepth = 0;
    glm::ivec2 mSize{0};
    int mSamples = 0;
    uint32_t mSource = 0;
    int mDepthBytes = 0;
    bool mHeld = false;
    bool mBroken = false;
};

} // namespace Engine
