#pragma once

#include "backend/render/RenderQueue.h"
#include "platform/render/RenderList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

// The pieces of surface a projected shadow can fall on, so the projection
// shades only the pixels around the casters instead of drawing whole
// receiver meshes again. The flat faces of boxes, planes and cylinder caps
// that face the projector are cut to the cells of a coarse grid over the
// picture that hold a caster, and in depth to the span from the nearest of
// those casters to as far behind the farthest as a shadow may reach. Cells
// do not overlap, so no pixel is shaded twice. Round shapes receive nothing:
// the shadow is the floor's.
class ShadowReceivers {
public:
    static constexpr int kGrid = 32;

    // Replaces out with the pieces, as triangles. viewProj is the
    // projector's, blobs the casters through it; reachUnits and depthRange
    // in world units.
    void Build(const glm::mat4& viewProj, float depthRange, float reachUnits,
               const std::vector<RenderQueue::ShadowBlob>& blobs, const std::vector<RenderItem>& items,
               int ignoreLayers, std::vector<RenderQueue::ShadowVertex>& out);

private:
    // What the casters touching a cell cover of it: the box of their soft
    // ellipses, cut to the cell, and their depths.
    struct Cell {
        glm::vec2 lo;
        glm::vec2 hi;
        float nearZ;
        float farZ;
    };
    // A corner during clipping: in the projector's clip space and the world.
    struct Corner {
        glm::vec3 clip;
        glm::vec3 world;
    };
    void AddFace(const Corner* corners, int count, float facing, float reach,
                 std::vector<RenderQueue::ShadowVertex>& out);

    std::vector<Cell> mCells;
    std::vector<Corner> mPolygon;
    std::vector<Corner> mClipped;
};

} // namespace Engine
