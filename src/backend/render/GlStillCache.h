#pragma once

#include "backend/render/GlTarget.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>

namespace Engine {

// A kept copy of a render target's colour and depth: the still part of the
// picture, drawn once and copied back at the start of each frame that shows
// the same. The copy is a framebuffer blit between two targets made alike,
// never the window's surface: its formats are the driver's choice, and a
// software rasteriser then draws the copy pixel by pixel instead of copying
// memory. Needs the renderer's context current.
class GlStillCache {
public:
    // Copies the target into the cache, making or remaking its buffers.
    // False (logged once) when the driver cannot: the cache then stays
    // unusable and the caller draws every frame in full.
    bool Save(const GlTarget& from);
    // Copies the kept picture into the target; false when there is none of
    // its size and sample count.
    bool Restore(const GlTarget& to) const;
    // The kept picture no longer matches anything.
    void Forget() { mHeld = false; }
    bool Held() const { return mHeld; }
    bool Broken() const { return mBroken; }
    // What its buffers take, for the memory report.
    size_t Bytes() const { return mPicture.Bytes(); }

private:
    GlTarget mPicture;
    bool mHeld = false;
    bool mBroken = false;
};

} // namespace Engine
