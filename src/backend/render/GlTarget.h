#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>

namespace Engine {

// A framebuffer of our own with an RGBA8 colour and a depth renderbuffer of
// one size and sample count. Two targets made alike copy into each other as
// plain memory on a software rasteriser, where a copy to or from the
// window's surface is drawn pixel by pixel. Needs the renderer's context
// current.
class GlTarget {
public:
    static constexpr uint32_t kDepthFormat = 0x81A6; // GL_DEPTH_COMPONENT24

    GlTarget() = default;
    ~GlTarget() { Release(); }
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // Makes the buffers anew; false (and nothing held) when the driver
    // cannot complete such a framebuffer.
    bool Allocate(glm::ivec2 size, int samples);
    void Release();

    bool Held() const { return mFramebuffer != 0; }
    bool Matches(glm::ivec2 size, int samples) const { return Held() && size == mSize && samples == mSamples; }
    uint32_t Framebuffer() const { return mFramebuffer; }
    glm::ivec2 Size() const { return mSize; }
    int Samples() const { return mSamples; }
    // What its buffers take, for the memory report.
    size_t Bytes() const;

private:
    uint32_t mFramebuffer = 0;
    uint32_t mColour = 0;
    uint32_t mDepth = 0;
    glm::ivec2 mSize{0};
    int mSamples = 0;
};

} // namespace Engine
