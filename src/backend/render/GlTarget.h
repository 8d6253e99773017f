#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>

namespace Engine {

// A framebuffer of our own with an eight-bit RGBA colour and a 24-bit depth
// of one size and sample count. Two targets made alike copy into each other
// as plain memory on a software rasteriser; so does one without samples and
// the window's surface, when the copy turns the picture upside down (that
// rasteriser keeps the window's rows top first, ours bottom first: a straight
// copy between them is drawn pixel by pixel). Needs the renderer's context
// current.
class GlTarget {
public:
    static constexpr uint32_t kDepthFormat = 0x81A6;        // GL_DEPTH_COMPONENT24
    static constexpr uint32_t kDepthStencilFormat = 0x88F0; // GL_DEPTH24_STENCIL8

    GlTarget() = default;
    ~GlTarget() { Release(); }
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // Makes the buffers anew; false (and nothing held) when the driver
    // cannot complete such a framebuffer. With stencil the depth buffer has
    // eight bits of it too, as a window's surface may (a depth copy needs
    // both alike).
    bool Allocate(glm::ivec2 size, int samples, bool stencil = false);
    void Release();

    bool Held() const { return mFramebuffer != 0; }
    bool Matches(glm::ivec2 size, int samples, bool stencil = false) const {
        return Held() && size == mSize && samples == mSamples && stencil == mStencil;
    }
    uint32_t Framebuffer() const { return mFramebuffer; }
    glm::ivec2 Size() const { return mSize; }
    int Samples() const { return mSamples; }
    // What its buffers take, for the memory report.
    size_t Bytes() const;

private:
    uint32_t mFramebuffer = 0;
    // A renderbuffer when multisampled, else a texture (see Allocate).
    uint32_t mColour = 0;
    uint32_t mColourTexture = 0;
    uint32_t mDepth = 0;
    glm::ivec2 mSize{0};
    int mSamples = 0;
    bool mStencil = false;
};

} // namespace Engine
