#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

// Groups runs of triangles drawn by two programs (solid fills and textured
// glyphs or pictures) into as few draws as the picture allows. Blending needs
// the order of anything that overlaps, nothing else: a run may move ahead of
// the runs of the other kind drawn since the last batch of its own kind when
// it touches none of them. A list of buttons with labels becomes one draw
// for all buttons and one for all labels instead of a program switch each.
class RunBatcher {
public:
    struct Run {
        bool solid = false;
        // Bounding box of the run's vertices, in pixels.
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    struct Batch {
        bool solid = false;
        // Indices into the runs given to Build, in drawing order.
        std::vector<uint32_t> runs;
    };

    // Past this many runs in the batch to jump over, a run starts its own
    // batch instead: the check stays cheap and the result stays correct.
    static constexpr size_t kMaxOverlapChecks = 256;

    void Build(const std::vector<Run>& runs);
    const std::vector<Batch>& Batches() const { return mBatches; }

    // True when two boxes may shade a common pixel: antialiased edges and
    // rounding reach up to a pixel beyond the vertices.
    static bool MayOverlap(const Run& a, const Run& b);

private:
    std::vector<Batch> mBatches;
};

} // namespace Engine
