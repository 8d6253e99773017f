/*
 * Sorts a frame's instances by mesh kind into moving opaque, still opaque and translucent lists,
 * which keep growing until Clear empties them for the next frame.
 */
#include "backend/render/RenderQueue.h"

#include "platform/Log.h"

#include <cmath>

namespace Engine {

void RenderQueue::SetCamera(const glm::mat4& view, const glm::mat4& projection) {
    mCamera.view = view;
    mCamera.projection = projection;
}

void RenderQueue::Submit(MeshKind kind, const glm::mat4& world, const glm::vec4& colour, bool still) {
    // Count itself is rejected too, since the kind indexes arrays of exactly kMeshKindCount lists.
    if (Index(kind) >= kMeshKindCount) {
        Log::Warning("RenderQueue: unknown mesh kind {} ignored", static_cast<int>(kind));
        return;
    }
    if (colour.a <= 0.0f) return; // invisible: costs a draw slot for nothing
    // NaN alpha counts as opaque rather than silently vanishing.
    auto& list = colour.a < 1.0f ? mTransparent[Index(kind)] : still ? mStill[Index(kind)] : mOpaque[Index(kind)];
    list.push_back({world, colour});
}

void RenderQueue::Clear() {
    for (auto& list : mOpaque) list.clear();
    for (auto& list : mStill) list.clear();
    for (auto& list : mTransparent) list.clear();
    // Destroys the passes with their blobs, and next the projections with their patches, so that
    // inner storage is not kept.
    mShadowPasses.clear();
    mShadowProjections.clear();
}

// Instances only: shadow passes and projections are left out.
size_t RenderQueue::Count() const {
    size_t count = 0;
    for (const auto& list : mOpaque) count += list.size();
    for (const auto& list : mStill) count += list.size();
    for (const auto& list : mTransparent) count += list.size();
    return count;
}

} // namespace Engine
