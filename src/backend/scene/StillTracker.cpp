#include "backend/scene/StillTracker.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
// Forgotten shapes are swept at this many frames.
constexpr uint64_t kSweepFrames = 256;
} // namespace

bool StillTracker::Update(const void* source, MeshKind kind, const glm::mat4& world, const glm::vec4& colour) {
    auto [it, added] = mEntries.try_emplace(source);
    Entry& entry = it->second;
    entry.seen = mFrame;
    // Bit patterns: a matrix recomputed to the same value is the same.
    const bool same = !added && entry.kind == kind && std::memcmp(&entry.world, &world, sizeof(world)) == 0 &&
                      std::memcmp(&entry.colour, &colour, sizeof(colour)) == 0;
    if (same) {
        if (entry.unchanged < entry.settle) ++entry.unchanged;
        return entry.unchanged >= entry.settle;
    }
    if (!added && entry.unchanged >= entry.settle) entry.settle = std::min(entry.settle * 2, kMaxSettleFrames);
    entry.unchanged = 0;
    entry.world = world;
    entry.colour = colour;
    entry.kind = kind;
    return false;
}

void StillTracker::EndFrame() {
    if (mFrame % kSweepFrames == 0)
        for (auto it = mEntries.begin(); it != mEntries.end();)
            it = it->second.seen < mFrame ? mEntries.erase(it) : std::next(it);
    ++mFrame;
}

} // namespace Engine
