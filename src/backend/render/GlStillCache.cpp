#include "backend/render/GlStillCache.h"

#include "platform/Log.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {

GLint AttachmentValue(GLenum attachment, GLenum pname) {
    // An absent buffer answers only its type; asking it more is an error.
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE) return 0;
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, pname, &value);
    return value;
}

// The depth format a blit into or out of framebuffer `from` accepts: the
// same bits, type and stencil as its own depth buffer. 0 when there is no
// format of ours like it.
GLenum DepthFormatOf(uint32_t from) {
    glBindFramebuffer(GL_FRAMEBUFFER, from);
    const GLenum depthAttachment = from == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencilAttachment = from == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    const GLint depthBits = AttachmentValue(depthAttachment, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const GLint type = AttachmentValue(depthAttachment, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE);
    const GLint stencilBits = AttachmentValue(stencilAttachment, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    if (glGetError() != GL_NO_ERROR) return 0;
    const bool stencil = stencilBits > 0;
    if (stencil && stencilBits != 8) return 0;
    if (type == GL_FLOAT && depthBits == 32) return stencil ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    if (depthBits == 24) return stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
    if (depthBits == 16 && !stencil) return GL_DEPTH_COMPONENT16;
    if (depthBits == 32 && !stencil) return GL_DEPTH_COMPONENT32;
    return 0;
}

int BytesOf(GLenum depthFormat) {
    switch (depthFormat) {
    case GL_DEPTH_COMPONENT16: return 2;
    case GL_DEPTH32F_STENCIL8: return 8;
    default: return 4;
    }
}

} // namespace

GlStillCache::~GlStillCache() { Release(); }

void GlStillCache::Release() {
    if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
    if (mColour) glDeleteRenderbuffers(1, &mColour);
    if (mDepth) glDeleteRenderbuffers(1, &mDepth);
    mFramebuffer = mColour = mDepth = 0;
    mSize = glm::ivec2(0);
    mHeld = false;
}

bool GlStillCache::Allocate(uint32_t from, glm::ivec2 size, int samples) {
    Release();
    const GLenum depthFormat = DepthFormatOf(from);
    if (!depthFormat) {
        Log::Warning("Renderer: the target's depth buffer has no format to copy it into; the still picture is not kept");
        return false;
    }
    glGenFramebuffers(1, &mFramebuffer);
    glGenRenderbuffers(1, &mColour);
    glGenRenderbuffers(1, &mDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, mColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColour);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, size.x, size.y);
    const bool packed = depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, packed ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, mDepth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete) {
        Log::Warning("Renderer: cannot make a {}x{} target for the still picture; it is not kept", size.x, size.y);
        Release();
        return false;
    }
    mSize = size;
    mSamples = samples;
    mSource = from;
    mDepthBytes = BytesOf(depthFormat);
    return true;
}

bool GlStillCache::Save(uint32_t from, glm::ivec2 size, int samples) {
    if (mBroken) return false;
    const bool fresh = !mFramebuffer || size != mSize || samples != mSamples || from != mSource;
    // Errors left by others are not ours to judge the new buffers by.
    if (fresh)
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
            Log::Debug("Renderer: GL error 0x{:x} pending before the still picture's buffers", e);
    if (fresh && !Allocate(from, size, samples)) {
        mBroken = true;
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, from);
    // The formats are checked once, on the first copy into new buffers.
    if (fresh && glGetError() != GL_NO_ERROR) {
        Log::Warning("Renderer: the driver refuses to copy the target; the still picture is not kept");
        Release();
        mBroken = true;
        return false;
    }
    mHeld = true;
    return true;
}

bool GlStillCache::Restore(uint32_t to, glm::ivec2 size) const {
    if (!mHeld || size != mSize || to != mSource) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    return true;
}

size_t GlStillCache::Bytes() const {
    const size_t pixels = static_cast<size_t>(mSize.x) * static_cast<size_t>(mSize.y) *
                          static_cast<size_t>(mSamples > 0 ? mSamples : 1);
    return pixels * (4 + static_cast<size_t>(mDepthBytes));
}

} // namespace Engine
