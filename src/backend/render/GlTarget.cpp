/*
 * Owns a framebuffer with its colour and depth storage, made together and freed together. Allocate
 * drops whatever was held, builds the attachments and records size, samples and stencil only once
 * the driver calls the framebuffer complete. Those records are what a match is judged by and what
 * the byte count is worked out from, and Release clears them along with the names.
 */
#include "backend/render/GlTarget.h"

#include <epoxy/gl.h>

namespace Engine {

// The header spells these values out without including GL; a mismatch stops the build here.
static_assert(GlTarget::kDepthFormat == GL_DEPTH_COMPONENT24);
static_assert(GlTarget::kDepthStencilFormat == GL_DEPTH24_STENCIL8);

// On success the new framebuffer stays bound to GL_FRAMEBUFFER, so callers bind their own
// afterwards.
bool GlTarget::Allocate(glm::ivec2 size, int samples, bool stencil) {
    Release();
    if (size.x <= 0 || size.y <= 0) return false;
    glGenFramebuffers(1, &mFramebuffer);
    glGenRenderbuffers(1, &mDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    if (samples > 0) {
        glGenRenderbuffers(1, &mColour);
        glBindRenderbuffer(GL_RENDERBUFFER, mColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColour);
    } else {
        // Eight bits a channel in the order blue, green, red, alpha: a
        // software rasteriser keeps the window's surface so, and copies
        // between buffers of one byte order as memory. An unsized format
        // with the data's order named is what lets it choose that order.
        glGenTextures(1, &mColourTexture);
        glBindTexture(GL_TEXTURE_2D, mColourTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColourTexture, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    // With samples at 0 this makes plain single-sample storage, so one call serves both kinds of
    // colour buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, stencil ? kDepthStencilFormat : kDepthFormat, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, mDepth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        // Size and samples are not yet recorded, so a failed target holds nothing and matches
        // nothing.
        Release();
        return false;
    }
    mSize = size;
    mSamples = samples;
    mStencil = stencil;
    return true;
}

void GlTarget::Release() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mColour) glDeleteRenderbuffers(1, &mColour);
    if (mColourTexture) glDeleteTextures(1, &mColourTexture);
    if (mDepth) glDeleteRenderbuffers(1, &mDepth);
    // Zeroed names make a second Release, such as the destructor's, do nothing.
    mFramebuffer = mColour = mColourTexture = mDepth = 0;
    mSize = glm::ivec2(0);
    mSamples = 0;
    mStencil = false;
}

size_t GlTarget::Bytes() const {
    const size_t pixels = static_cast<size_t>(mSize.x) * static_cast<size_t>(mSize.y) *
                          static_cast<size_t>(mSamples > 0 ? mSamples : 1);
    // Four bytes of colour and four of depth per sample, 24-bit depth being counted as four: 1920
    // x 1080 at 4 samples gives 66,355,200. A released target gives 0.
    return pixels * (4 + 4);
}

} // namespace Engine
