#include "backend/scene/ShadowBlobs.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Radius of the body in the unit cube. A box's outline lies between its
// inscribed ball (0.5) and its corners (0.87); its soft edge hides the rest.
float BodyRadius(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box:
    case MeshKind::RoundedBox:
    case MeshKind::Plane: return 0.58f;
    default: return 0.5f;
    }
}

} // namespace

std::optional<RenderQueue::ShadowBlob> ShadowBlobs::Of(const glm::mat4& viewProj, MeshKind kind,
                                                       const glm::mat4& world) {
    const glm::vec4 centre = viewProj * world[3];
    if (!(centre.w > 0.0f) || !std::isfinite(centre.x + centre.y + centre.z)) return std::nullopt;
    // The shape's axes in clip space; a plane has no thickness to cast.
    glm::mat3 axes(viewProj * world);
    if (kind == MeshKind::Plane) axes[1] = glm::vec3(0.0f);
    const float r = BodyRadius(kind);
    // The ball's outline is the ellipse with shape r^2 * A * A^T over the
    // axes' x and y; its Cholesky factor gives two axes that trace it.
    float sxx = 0.0f, sxy = 0.0f, syy = 0.0f, zz = 0.0f;
    for (int i = 0; i < 3; ++i) {
        sxx += axes[i].x * axes[i].x;
        sxy += axes[i].x * axes[i].y;
        syy += axes[i].y * axes[i].y;
        zz += axes[i].z * axes[i].z;
    }
    const float a = std::sqrt(sxx);
    if (!(a > 1e-6f) || !std::isfinite(a + syy + zz)) return std::nullopt;
    const float b = sxy / a;
    const float c = std::sqrt(std::max(syy - b * b, 0.0f));
    RenderQueue::ShadowBlob blob;
    blob.centre = glm::vec2(centre) / centre.w;
    blob.axisU = r * glm::vec2(a, b);
    blob.axisV = r * glm::vec2(0.0f, c);
    const float z = centre.z / centre.w;
    const float depth = r * std::sqrt(zz);
    blob.nearZ = z - depth;
    blob.farZ = z + depth;
    const glm::vec2 reach(std::abs(blob.axisU.x), std::sqrt(blob.axisU.y * blob.axisU.y + blob.axisV.y * blob.axisV.y));
    if (blob.centre.x + reach.x < -1.0f || blob.centre.x - reach.x > 1.0f || blob.centre.y + reach.y < -1.0f ||
        blob.centre.y - reach.y > 1.0f || blob.farZ < -1.0f || blob.nearZ > 1.0f)
        return std::nullopt;
    return blob;
}

void ShadowBlobs::Make(const glm::mat4& viewProj, const std::vector<RenderItem>& items,
                       std::vector<RenderQueue::ShadowBlob>& out) {
    out.clear();
    for (const RenderItem& item : items)
        if (auto blob = Of(viewProj, item.mesh, item.world)) out.push_back(*blob);
}

} // namespace Engine
