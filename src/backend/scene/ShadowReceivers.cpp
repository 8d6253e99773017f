/*
 * Cuts the flat faces of render items into world-space triangles for the shadow to be drawn on.
 * Build first merges the blobs into mCells, giving each grid cell the rectangle and depth span its
 * casters cover, then passes each face turned towards the projector to AddFace. AddFace clips the
 * face to the cells it overlaps and appends what is left. The cells must be filled before the
 * first AddFace, and mPolygon and mClipped are working buffers whose contents matter only during
 * one face, so one instance handles one Build at a time.
 */
#include "backend/scene/ShadowReceivers.h"

#include "backend/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

// Surfaces this close to edge-on fade out instead of smearing long streaks.
constexpr float kFacingFade = 3.0f;

// The cell index a clip coordinate (-1..1) falls in.
int CellOf(float v) {
    // Clamped before the conversion: a far-off shape must not overflow it.
    return static_cast<int>(std::clamp(std::floor((v + 1.0f) * 0.5f * ShadowReceivers::kGrid), 0.0f,
                                       static_cast<float>(ShadowReceivers::kGrid - 1)));
}
// The lower clip coordinate of cell i, matching CellOf: a cell is 2/32 = 0.0625 wide, so cell 16
// starts at 0 and CellOf(0) gives 16.
float CellEdge(int i) { return -1.0f + 2.0f * static_cast<float>(i) / ShadowReceivers::kGrid; }

} // namespace

void ShadowReceivers::Build(const glm::mat4& viewProj, float depthRange, float reachUnits,
                            const std::vector<RenderQueue::ShadowBlob>& blobs, const std::vector<RenderItem>& items,
                            int ignoreLayers, std::vector<RenderQueue::ShadowVertex>& out) {
    out.clear();
    // With out already cleared, a frame without casters leaves no pieces from the last one.
    if (blobs.empty()) return;
    // Cells start inverted, lo above hi and nearZ above farZ, so the first blob's values win each
    // min and max. AddFace knows an empty cell by nearZ still lying above farZ.
    mCells.assign(static_cast<size_t>(kGrid * kGrid), Cell{glm::vec2(1e30f), glm::vec2(-1e30f), 1e30f, -1e30f});
    for (const RenderQueue::ShadowBlob& blob : blobs) {
        // As wide as the picture softens it.
        const float hx = RenderQueue::ShadowBlob::kSpread * std::abs(blob.axisU.x);
        // The half height of an ellipse is the hypotenuse of its axes' y parts: 0.03 and 0.04 give
        // 0.05 before kSpread. The half width takes axisU alone, so it relies on axisV having no x
        // part.
        const float hy = RenderQueue::ShadowBlob::kSpread * std::hypot(blob.axisU.y, blob.axisV.y);
        for (int y = CellOf(blob.centre.y - hy); y <= CellOf(blob.centre.y + hy); ++y)
            for (int x = CellOf(blob.centre.x - hx); x <= CellOf(blob.centre.x + hx); ++x) {
                Cell& cell = mCells[static_cast<size_t>(y * kGrid + x)];
                const glm::vec2 edge(CellEdge(x), CellEdge(y));
                const glm::vec2 size(2.0f / kGrid);
                // The blob's rectangle is cut to the cell before merging, which keeps the cells
                // from overlapping. A blob from -0.1 to 0.1 gives cell 16 the span 0 to 0.0625.
                cell.lo = glm::min(cell.lo, glm::max(blob.centre - glm::vec2(hx, hy), edge));
                cell.hi = glm::max(cell.hi, glm::min(blob.centre + glm::vec2(hx, hy), edge + size));
                cell.nearZ = std::min(cell.nearZ, blob.nearZ);
                cell.farZ = std::max(cell.farZ, blob.farZ);
            }
    }
    // The direction the picture travels: from its near plane to its far one.
    const glm::mat4 inverse = glm::inverse(viewProj);
    // Both ends of the picture's central ray, at clip depths -1 and 1; each is divided by its w
    // below before they are subtracted.
    const glm::vec4 nearPoint = inverse * glm::vec4(0.0f, 0.0f, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    glm::vec3 dir = glm::vec3(farPoint) / farPoint.w - glm::vec3(nearPoint) / nearPoint.w;
    // Two equal points have no direction and normalising their difference would give NaN, so
    // straight down stands in.
    dir = glm::length(dir) > 0.0f ? glm::normalize(dir) : glm::vec3(0.0f, -1.0f, 0.0f);
    // Clip depth runs over 2 units while the world depth runs over depthRange: a reach of 5 in a
    // range of 100 becomes 0.1. The lower bound avoids a division by zero.
    const float reach = 2.0f * reachUnits / std::max(depthRange, 1e-3f);

    std::array<Corner, 8> corners;
    // Keeps both positions of a corner, since clipping is decided in clip space but the output is
    // in world space.
    auto corner = [&](const glm::mat4& world, glm::vec3 local) {
        const glm::vec4 w = world * glm::vec4(local, 1.0f);
        const glm::vec4 c = viewProj * w;
        return Corner{glm::vec3(c) / c.w, glm::vec3(w)};
    };
    // The cosine between the face's normal and the way back to the projector, times kFacingFade:
    // 0.2 gives 0.6, and from a third upwards the face counts fully. A face turned away gives 0
    // unless it is two-sided, and so does a normal of zero or NaN length.
    auto facingOf = [&](const glm::mat3& normals, glm::vec3 localNormal, bool twoSided) {
        const glm::vec3 n = normals * localNormal;
        const float len = glm::length(n);
        if (!(len > 0.0f)) return 0.0f;
        const float d = -glm::dot(n, dir) / len;
        return std::clamp((twoSided ? std::abs(d) : d) * kFacingFade, 0.0f, 1.0f);
    };
    for (const RenderItem& item : items) {
        // Translucent meshes and the ignored layers receive nothing.
        if (item.colour.a < 1.0f || !item.inView) continue;
        // The range is tested before the shift, which is undefined for a negative or too large
        // count. A layer outside 0 to 31 is thus never ignored.
        if (item.layer >= 0 && item.layer < 32 && (ignoreLayers & (1 << item.layer))) continue;
        // The inverse transpose keeps normals at right angles to their faces under uneven scaling;
        // facingOf divides out their length.
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(item.world));
        switch (item.mesh) {
        case MeshKind::Box:
        case MeshKind::RoundedBox: {
            // A rounded box is flat only inside its rounded edges.
            const float h = item.mesh == MeshKind::Box ? 0.5f : 0.5f - MeshBuilder::kRoundedBoxRadius;
            for (int axis = 0; axis < 3; ++axis)
                for (const float side : {-1.0f, 1.0f}) {
                    glm::vec3 n(0.0f);
                    n[axis] = side;
                    const float facing = facingOf(normals, n, false);
                    // Opposite faces have opposite normals, so at most three of the six get past
                    // this.
                    if (facing <= 0.0f) continue;
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    const glm::vec2 quad[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
                    for (int i = 0; i < 4; ++i) {
                        // The face lies half a unit from the centre for rounded boxes too; only
                        // its extent along u and v shrinks to h.
                        glm::vec3 p = 0.5f * n;
                        p[u] = quad[i].x;
                        p[v] = quad[i].y;
                        corners[static_cast<size_t>(i)] = corner(item.world, p);
                    }
                    AddFace(corners.data(), 4, facing, reach, out);
                }
            break;
        }
        case MeshKind::Plane: {
            // A plane takes the shadow from either side, so its normal's sign does not matter.
            const float facing = facingOf(normals, {0.0f, 1.0f, 0.0f}, true);
            if (facing <= 0.0f) break;
            const glm::vec2 quad[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            for (int i = 0; i < 4; ++i)
                corners[static_cast<size_t>(i)] = corner(item.world, {quad[i].x, 0.0f, quad[i].y});
            AddFace(corners.data(), 4, facing, reach, out);
            break;
        }
        case MeshKind::Cylinder:
            // Its caps, as the octagons inside them.
            for (const float side : {-1.0f, 1.0f}) {
                const float facing = facingOf(normals, {0.0f, side, 0.0f}, false);
                if (facing <= 0.0f) continue;
                for (int i = 0; i < 8; ++i) {
                    // Steps of 45 degrees around a circle of radius 0.5, in order, as the clipping
                    // needs the corners of a convex outline.
                    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
                    corners[static_cast<size_t>(i)] =
                        corner(item.world, {0.5f * std::cos(angle), 0.5f * side, 0.5f * std::sin(angle)});
                }
                AddFace(corners.data(), 8, facing, reach, out);
            }
            break;
        default: break;
        }
    }
}

// Expects a convex face with its corners in order around the edge; the clipping and the triangle
// fan both depend on that.
void ShadowReceivers::AddFace(const Corner* corners, int count, float facing, float reach,
                              std::vector<RenderQueue::ShadowVertex>& out) {
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < count; ++i) {
        lo = glm::min(lo, corners[i].clip);
        hi = glm::max(hi, corners[i].clip);
    }
    // A broken transform (NaN) shades nothing rather than indexing the grid.
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return;
    // CellOf clamps to the border cells, so a face beside the picture has to be dropped here or it
    // would be tested against them.
    if (hi.x < -1.0f || lo.x > 1.0f || hi.y < -1.0f || lo.y > 1.0f || hi.z < -1.0f || lo.z > 1.0f) return;
    // Keeps the part of mPolygon where the axis's coordinate is on the
    // given side of the value.
    auto clip = [this](int axis, float value, bool keepAbove) {
        mClipped.clear();
        const size_t n = mPolygon.size();
        for (size_t i = 0; i < n; ++i) {
            const Corner& a = mPolygon[i];
            const Corner& b = mPolygon[(i + 1) % n];
            // Distances to the cutting line, positive on the side that is kept; a corner exactly
            // on the line stays.
            const float da = keepAbove ? a.clip[axis] - value : value - a.clip[axis];
            const float db = keepAbove ? b.clip[axis] - value : value - b.clip[axis];
            if (da >= 0.0f) mClipped.push_back(a);
            if ((da >= 0.0f) != (db >= 0.0f)) {
                // The signs differ here, so the divisor cannot be zero. Distances of 0.03 and
                // -0.01 give t = 0.75, three quarters of the way from a to b.
                const float t = da / (da - db);
                mClipped.push_back({a.clip + t * (b.clip - a.clip), a.world + t * (b.world - a.world)});
            }
        }
        // The result becomes the input of the next cut. Fewer than three corners have no area,
        // which ends the chain of cuts.
        std::swap(mPolygon, mClipped);
        return mPolygon.size() >= 3;
    };
    for (int y = CellOf(lo.y); y <= CellOf(hi.y); ++y)
        for (int x = CellOf(lo.x); x <= CellOf(hi.x); ++x) {
            const Cell& cell = mCells[static_cast<size_t>(y * kGrid + x)];
            if (cell.nearZ > cell.farZ) continue; // no caster here
            const float zFar = cell.farZ + reach;
            if (hi.z < cell.nearZ || lo.z > zFar) continue;
            // Each cell starts from the whole face again, because the cuts for the cell before
            // have altered mPolygon.
            mPolygon.assign(corners, corners + count);
            if (hi.x < cell.lo.x || lo.x > cell.hi.x || hi.y < cell.lo.y || lo.y > cell.hi.y) continue;
            if (!clip(0, cell.lo.x, true) || !clip(0, cell.hi.x, false) || !clip(1, cell.lo.y, true) ||
                !clip(1, cell.hi.y, false) || !clip(2, cell.nearZ, true) || !clip(2, zFar, false))
                continue;
            // A fan around the first corner: a quad that lost one corner to a cut has five, which
            // makes three triangles and nine vertices.
            for (size_t i = 1; i + 1 < mPolygon.size(); ++i)
                for (const Corner* c : {&mPolygon[0], &mPolygon[i], &mPolygon[i + 1]})
                    out.push_back({c->world, facing});
        }
}

} // namespace Engine
