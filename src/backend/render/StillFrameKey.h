#pragma once

#include "backend/render/RenderQueue.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

// Everything the still part of a frame's picture is made from, word for
// word: the drawable size and sample count, the camera, the lighting with
// its veil and backdrop, and every still instance (kind, world matrix,
// colour) in its order. Two frames with equal keys draw the same pixels for
// that part, so a kept picture is used only on an exact match: no checksum
// to collide, and comparing is as cheap as hashing would be.
class StillFrameKey {
public:
    void Build(const RenderQueue& queue, glm::ivec2 drawableSize, int samples);
    // No frame matches an empty key.
    void Reset() { mWords.clear(); }
    bool Empty() const { return mWords.empty(); }
    bool operator==(const StillFrameKey& other) const;
    void Swap(StillFrameKey& other) noexcept { mWords.swap(other.mWords); }

private:
    void Add(float value);
    void Add(uint32_t value) { mWords.push_back(value); }
    void AddFloats(const float* values, size_t count);
    void AddBytes(const void* data, size_t bytes);

    std::vector<uint32_t> mWords;
};

} // namespace Engine
