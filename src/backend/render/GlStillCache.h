#pragma once

#include "backend/render/GlTarget.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>

namespace Engine {

// A kept copy of a frame's colour and depth: the still part of the
// picture, drawn once and copied back at the start of each frame that shows
// the same. It is copied from and to a render target of ours made alike, or
// the window's surface when a frame draws there (no multisampling): then it
// is kept upside down, as a software rasteriser keeps that surface, so both
// copies are plain memory there instead of a pass drawn pixel by pixel, and
// every other driver still gets the picture back the right way up. Needs the
// renderer's context current.
class GlStillCache {
public:
    // Copies the target into the cache, making or remaking its buffers.
    // False (logged once) when the driver cannot: the cache then stays
    // unusable and the caller draws every frame in full.
    bool Save(const GlTarget& from);
    // Copies the kept picture into the target; false when there is none of
    // its size and sample count.
    bool Restore(const GlTarget& to) const;
    // The same from and to the lower left `size` of the window's surface.
    // A driver that refuses the copy (its surface's depth may be of another
    // format) makes only these unusable: WindowBroken, the caller copies
    // through a target instead.
    bool SaveWindow(glm::ivec2 size);
    bool RestoreWindow(glm::ivec2 size) const;
    // The kept picture no longer matches anything.
    void Forget() { mHeld = false; }
    bool Held() const { return mHeld; }
    bool Broken() const { return mBroken; }
    bool WindowBroken() const { return mWindowBroken; }
    // What its buffers take, for the memory report.
    size_t Bytes() const { return mPicture.Bytes(); }

private:
    // Makes the buffers for a picture of that size and sample count unless
    // they are there; false (and the cache broken) when the driver cannot.
    bool Fit(glm::ivec2 size, int samples, bool stencil, bool* fresh);
    GlTarget mPicture;
    // Whether the kept picture came from the window (upside down).
    bool mFromWindow = false;
    bool mWindowStencil = false;
    bool mHeld = false;
    bool mBroken = false;
    bool mWindowBroken = false;
};

} // namespace Engine
