/*
 * Keeps one picture, colour and depth, by blitting it out of a render target or the window's
 * surface and blitting it back later. Both kinds share a single buffer, so a save of one replaces
 * the other, and a flag noting the source lets only the matching restore use it. A save first fits
 * the buffer to the size, samples and stencil, then copies, and checks the driver's verdict only
 * when the buffer is new. Failures are remembered, so later saves return at once.
 */
#include "backend/render/GlStillCache.h"

#include "platform/Log.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {

// With flip the destination's y bounds are swapped: at height 600, source row 0 lands in row 599.
// Depth can only be blitted with GL_NEAREST.
void Copy(uint32_t from, uint32_t to, glm::ivec2 size, bool flip) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, flip ? size.y : 0, size.x, flip ? 0 : size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// Errors left by others are not ours to judge a copy by.
void DropPendingErrors() {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        Log::Debug("Renderer: GL error 0x{:x} pending before the still picture's copy", e);
}

} // namespace

bool GlStillCache::Fit(glm::ivec2 size, int samples, bool stencil, bool* fresh) {
    *fresh = !mPicture.Matches(size, samples, stencil);
    // A matching buffer keeps its storage; fresh stays false and the callers skip their error
    // check.
    if (!*fresh) return true;
    DropPendingErrors();
    if (mPicture.Allocate(size, samples, stencil)) return true;
    Log::Warning("Renderer: cannot make a {}x{} target for the still picture; it is not kept", size.x, size.y);
    mBroken = true;
    mHeld = false;
    return false;
}

bool GlStillCache::Save(const GlTarget& from) {
    if (mBroken || !from.Held()) return false;
    bool fresh = false;
    if (!Fit(from.Size(), from.Samples(), false, &fresh)) return false;
    Copy(from.Framebuffer(), mPicture.Framebuffer(), from.Size(), false);
    // Copy leaves the cache bound for drawing; without this the caller's next draws would land in
    // the kept picture.
    glBindFramebuffer(GL_FRAMEBUFFER, from.Framebuffer());
    // The copy is checked once, on the first one into new buffers.
    if (fresh && glGetError() != GL_NO_ERROR) {
        Log::Warning("Renderer: the driver refuses to copy the target; the still picture is not kept");
        mPicture.Release();
        mBroken = true;
        mHeld = false;
        return false;
    }
    mFromWindow = false;
    mHeld = true;
    return true;
}

bool GlStillCache::Restore(const GlTarget& to) const {
    // A picture from the window is stored upside down, so it is refused here even when its size
    // matches.
    if (!mHeld || mFromWindow || !to.Held() || !mPicture.Matches(to.Size(), to.Samples())) return false;
    Copy(mPicture.Framebuffer(), to.Framebuffer(), to.Size(), false);
    glBindFramebuffer(GL_FRAMEBUFFER, to.Framebuffer());
    return true;
}

bool GlStillCache::SaveWindow(glm::ivec2 size) {
    if (mBroken || mWindowBroken || size.x <= 0 || size.y <= 0) return false;
    // The depth copy needs the surface's depth and stencil bits alike.
    GLint stencilBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    mWindowStencil = stencilBits > 0;
    bool fresh = false;
    if (!Fit(size, 0, mWindowStencil, &fresh)) return false;
    // Checked on every first copy into new buffers, which only a new size
    // makes: a window's surface may change format with it.
    if (fresh) DropPendingErrors();
    Copy(0, mPicture.Framebuffer(), size, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (fresh && glGetError() != GL_NO_ERROR) {
        Log::Info("Renderer: the driver refuses to copy the window's surface; the still picture goes through a "
                  "target of ours");
        mPicture.Release();
        // Only the window path is given up; Save can still allocate and keep a picture.
        mWindowBroken = true;
        mHeld = false;
        return false;
    }
    mFromWindow = true;
    mHeld = true;
    return true;
}

bool GlStillCache::RestoreWindow(glm::ivec2 size) const {
    // Compares with the stencil choice of the last SaveWindow, as the surface is not asked again.
    if (!mHeld || !mFromWindow || !mPicture.Matches(size, 0, mWindowStencil)) return false;
    Copy(mPicture.Framebuffer(), 0, size, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

} // namespace Engine
