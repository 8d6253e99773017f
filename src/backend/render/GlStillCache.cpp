#include "backend/render/GlStillCache.h"

#include "platform/Log.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {

void Copy(uint32_t from, uint32_t to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace

bool GlStillCache::Save(const GlTarget& from) {
    if (mBroken || !from.Held()) return false;
    const bool fresh = !mPicture.Matches(from.Size(), from.Samples());
    // Errors left by others are not ours to judge the new buffers by.
    if (fresh)
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
            Log::Debug("Renderer: GL error 0x{:x} pending before the still picture's buffers", e);
    if (fresh && !mPicture.Allocate(from.Size(), from.Samples())) {
        Log::Warning("Renderer: cannot make a {}x{} target for the still picture; it is not kept", from.Size().x,
                     from.Size().y);
        mBroken = true;
        mHeld = false;
        return false;
    }
    Copy(from.Framebuffer(), mPicture.Framebuffer(), from.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, from.Framebuffer());
    // The copy is checked once, on the first one into new buffers.
    if (fresh && glGetError() != GL_NO_ERROR) {
        Log::Warning("Renderer: the driver refuses to copy the target; the still picture is not kept");
        mPicture.Release();
        mBroken = true;
        mHeld = false;
        return false;
    }
    mHeld = true;
    return true;
}

bool GlStillCache::Restore(const GlTarget& to) const {
    if (!mHeld || !to.Held() || !mPicture.Matches(to.Size(), to.Samples())) return false;
    Copy(mPicture.Framebuffer(), to.Framebuffer(), to.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, to.Framebuffer());
    return true;
}

} // namespace Engine
