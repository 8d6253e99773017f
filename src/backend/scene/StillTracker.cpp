#include "backend/scene/StillTracker.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
// Forgotten shapes are swept at this many frames.
constexpr uint64_t kSweepFrames = 256;
} // namespace

bool StillTracker::Update(const void* source, MeshKind kind, const glm::mat4& world, const glm::vec4& colour) {
    // The render list comes in the same order frame after frame, so the
    // shape at this place in the last frame is nearly always this one: no
    // lookup for it.
    Entry* found = nullptr;
    bool added = false;
    if (mCursor < mOrder.size() && mOrder[mCursor].source == source) {
        found = mOrder[mCursor].entry;
    } else {
        auto [it, inserted] = mEntries.try_emplace(source);
        found = &it->second;
        added = inserted;
    }
    ++mCursor;
    mNextOrder.push_back({source, found});
    Entry& entry = *found;
    entry.seen = mFrame;
    // Bit patterns: a matrix recomputed to the same value is the same.
    const bool same = !added && entry.kind == kind && std::memcmp(&entry.world, &world, sizeof(world)) == 0 &&
                      std::memcmp(&entry.colour, &colour, sizeof(colour)) == 0;
    if (same) {
        if (entry.unchanged < entry.settle) ++entry.unchanged;
        // Every join redraws the kept picture once: the shapes that are
        // ready join together, on the admission frames only, so coins
        // landing one after the other cost one redraw, not one each.
        if (!entry.still && entry.unchanged >= entry.settle && mFrame % kAdmitFrames == 0) entry.still = true;
        return entry.still;
    }
    if (entry.still) entry.settle = std::min(entry.settle * 2, kMaxSettleFrames);
    entry.still = false;
    entry.unchanged = 0;
    entry.world = world;
    entry.colour = colour;
    entry.kind = kind;
    return false;
}

void StillTracker::EndFrame() {
    // Only shapes not seen this frame go, and the next frame's order holds
    // only those seen (the map keeps its elements in place when it grows).
    if (mFrame % kSweepFrames == 0)
        for (auto it = mEntries.begin(); it != mEntries.end();)
            it = it->second.seen < mFrame ? mEntries.erase(it) : std::next(it);
    mOrder.swap(mNextOrder);
    mNextOrder.clear();
    mCursor = 0;
    ++mFrame;
}

} // namespace Engine
