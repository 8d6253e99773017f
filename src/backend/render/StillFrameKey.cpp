#include "backend/render/StillFrameKey.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace Engine {

void StillFrameKey::Add(float value) { AddFloats(&value, 1); }

void StillFrameKey::AddFloats(const float* values, size_t count) { AddBytes(values, count * sizeof(float)); }

void StillFrameKey::AddBytes(const void* data, size_t bytes) {
    // Bit patterns, not values: -0 and 0 differ (a needless redraw at worst)
    // and a NaN equals itself, as it draws the same each time.
    const size_t at = mWords.size();
    mWords.resize(at + bytes / sizeof(uint32_t));
    std::memcpy(mWords.data() + at, data, bytes);
}

void StillFrameKey::Build(const RenderQueue& queue, glm::ivec2 drawableSize, int samples) {
    mWords.clear();
    Add(static_cast<uint32_t>(drawableSize.x));
    Add(static_cast<uint32_t>(drawableSize.y));
    Add(static_cast<uint32_t>(samples));
    const RenderCamera& camera = queue.Camera();
    AddFloats(glm::value_ptr(camera.view), 16);
    AddFloats(glm::value_ptr(camera.projection), 16);
    const SceneLighting& l = queue.Lighting();
    AddFloats(glm::value_ptr(l.lightDirection), 3);
    AddFloats(glm::value_ptr(l.lightColour), 3);
    Add(l.lightIntensity);
    AddFloats(glm::value_ptr(l.skyColour), 3);
    AddFloats(glm::value_ptr(l.groundColour), 3);
    Add(l.rimStrength);
    AddFloats(glm::value_ptr(l.fogColour), 3);
    Add(l.fogNear);
    Add(l.fogFar);
    AddFloats(glm::value_ptr(l.backgroundTop), 4);
    AddFloats(glm::value_ptr(l.backgroundBottom), 4);
    Add(l.backgroundTexture);
    AddFloats(glm::value_ptr(l.backgroundImageSize), 2);
    AddFloats(glm::value_ptr(l.veil), 4);
    static_assert(sizeof(RenderQueue::Instance) == 20 * sizeof(float), "an instance is its matrix and colour, unpadded");
    for (size_t kind = 0; kind < kMeshKindCount; ++kind) {
        const auto& list = queue.Still(static_cast<MeshKind>(kind));
        // The count keeps a short list of one kind from lining up with the
        // start of the next kind's.
        Add(static_cast<uint32_t>(list.size()));
        if (!list.empty()) AddBytes(list.data(), list.size() * sizeof(RenderQueue::Instance));
    }
}

bool StillFrameKey::operator==(const StillFrameKey& other) const {
    return !mWords.empty() && mWords.size() == other.mWords.size() &&
           std::memcmp(mWords.data(), other.mWords.data(), mWords.size() * sizeof(uint32_t)) == 0;
}

} // namespace Engine
