#pragma once

#include <imgui.h>

#include <optional>

namespace Engine {

// Filled shapes written straight into an ImGui draw list, cut for a software
// rasteriser: it shades 4x4 pixel blocks, and every block an edge crosses is
// shaded once per triangle touching it. ImGui fills a convex outline as a
// fan from its first vertex, so a rounded panel becomes long slivers across
// the whole rectangle plus a fringe on every edge. Here the interior is
// axis-aligned rectangles, each corner a small fan around its own centre,
// and the anti-aliasing fringe runs along the arcs only: straight axis-aligned
// edges get none, as ImGui's square rectangles get none.
class ShapeTessellator {
public:
    // Texture coordinates of a picture spread over the shape's bounding
    // rectangle; without them the shape reads the atlas' white pixel.
    struct UvRect {
        ImVec2 min;
        ImVec2 max;
    };

    // The largest distance, in pixels, between a true arc and its chords.
    static constexpr float kMaxArcErrorPx = 0.3f;

    // Chords for an arc of `radius` pixels turning `sweepRadians`: enough to
    // keep the silhouette within kMaxArcErrorPx, at least one.
    static int ArcSegments(float radius, float sweepRadians);

    // `radius` is clamped to half the smaller side; below half a pixel the
    // rectangle is square. A rounded rectangle's edges go to whole pixels.
    static void FillRoundedRect(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour,
                                std::optional<UvRect> uv = std::nullopt);
    static void FillCircle(ImDrawList& list, ImVec2 centre, float radius, ImU32 colour);

private:
    static void Fill(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour, std::optional<UvRect> uv,
                     bool snapEdges);
};

} // namespace Engine
