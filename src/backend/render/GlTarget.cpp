#include "backend/render/GlTarget.h"

#include <epoxy/gl.h>

namespace Engine {

static_assert(GlTarget::kDepthFormat == GL_DEPTH_COMPONENT24);

bool GlTarget::Allocate(glm::ivec2 size, int samples) {
    Release();
    if (size.x <= 0 || size.y <= 0) return false;
    glGenFramebuffers(1, &mFramebuffer);
    glGenRenderbuffers(1, &mColour);
    glGenRenderbuffers(1, &mDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, mColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColour);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kDepthFormat, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    mSize = size;
    mSamples = samples;
    return true;
}

void GlTarget::Release() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mColour) glDeleteRenderbuffers(1, &mColour);
    if (mDepth) glDeleteRenderbuffers(1, &mDepth);
    mFramebuffer = mColour = mDepth = 0;
    mSize = glm::ivec2(0);
    mSamples = 0;
}

size_t GlTarget::Bytes() const {
    const size_t pixels = static_cast<size_t>(mSize.x) * static_cast<size_t>(mSize.y) *
                          static_cast<size_t>(mSamples > 0 ? mSamples : 1);
    return pixels * (4 + 4);
}

} // namespace Engine
