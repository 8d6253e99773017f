#pragma once

#include "platform/render/MeshKind.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

// Tells, per mesh renderer, whether it has stood still long enough for the
// renderer to keep it in its still picture, from what it draws alone: no
// scene needs marking. A shape whose kind, world matrix and colour have not
// changed for its settling time counts as still from the next admission
// frame on (one every kAdmitFrames, so shapes join in batches); one that
// changes leaves at once, and each time a still shape moves again its
// settling time doubles.
// Products that stop now and then in a queue thus end up as moving for good
// instead of making the still picture redraw at every stop. A wrong guess
// only costs speed: the renderer keeps its picture on an exact match alone.
class StillTracker {
public:
    static constexpr uint32_t kSettleFrames = 60;
    // About a second: a ready shape waits at most this long to join.
    static constexpr uint32_t kAdmitFrames = 64;
    // About an hour at 60 frames a second: a shape that moved is never
    // banned for longer than that.
    static constexpr uint32_t kMaxSettleFrames = kSettleFrames << 12;

    // Whether the shape drawn by source looks still this frame. Call once
    // per shape and frame, then EndFrame.
    bool Update(const void* source, MeshKind kind, const glm::mat4& world, const glm::vec4& colour);
    // Forgets now and then the shapes no longer drawn (their renderers may
    // be gone and their addresses reused).
    void EndFrame();

    size_t Tracked() const { return mEntries.size(); }

private:
    struct Entry {
        glm::mat4 world{1.0f};
        glm::vec4 colour{0.0f};
        MeshKind kind = MeshKind::Box;
        uint32_t unchanged = 0;
        uint32_t settle = kSettleFrames;
        uint64_t seen = 0;
        bool still = false;
    };
    std::unordered_map<const void*, Entry> mEntries;
    // The shapes in the order of this frame's calls so far, and of the
    // last frame's; the call about to come.
    struct Seen {
        const void* source = nullptr;
        Entry* entry = nullptr;
    };
    std::vector<Seen> mOrder;
    std::vector<Seen> mNextOrder;
    size_t mCursor = 0;
    uint64_t mFrame = 1;
};

} // namespace Engine
