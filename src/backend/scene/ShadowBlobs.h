#pragma once

#include "backend/render/RenderQueue.h"
#include "platform/render/RenderList.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

namespace Engine {

// Casters as the projected shadow draws them: each shape's round body (the
// ball its unit cube holds, a little wider for boxes) seen through the
// projector, which is an exact ellipse under an orthographic projector. A
// soft ellipse per part adds up to a soft outline of the whole object at a
// few pixels each, where its meshes would cost thousands of triangles.
class ShadowBlobs {
public:
    // None when the shape lies wholly outside the projector's box.
    static std::optional<RenderQueue::ShadowBlob> Of(const glm::mat4& viewProj, MeshKind kind, const glm::mat4& world);
    // Replaces out's contents with the blobs of the items inside the box.
    static void Make(const glm::mat4& viewProj, const std::vector<RenderItem>& items,
                     std::vector<RenderQueue::ShadowBlob>& out);
};

} // namespace Engine
