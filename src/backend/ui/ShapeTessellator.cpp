#include "backend/ui/ShapeTessellator.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Per quarter circle; a 0.3 px error needs 32 at a radius of 1000 px.
constexpr int kMaxQuarterSegments = 64;
// Thinner bands cover no pixel centre: they would only cost triangles.
constexpr float kMinBandPx = 0.01f;

} // namespace

int ShapeTessellator::ArcSegments(float radius, float sweepRadians) {
    const float sweep = std::abs(sweepRadians);
    if (!(radius > kMaxArcErrorPx) || !(sweep > 0.0f)) return 1;
    const float step = 2.0f * std::acos(1.0f - kMaxArcErrorPx / radius);
    const float segments = std::ceil(sweep / step);
    return static_cast<int>(std::clamp(segments, 1.0f, 4.0f * kMaxQuarterSegments));
}

void ShapeTessellator::FillRoundedRect(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour,
                                       std::optional<UvRect> uv) {
    Fill(list, min, max, radius, colour, uv, true);
}

void ShapeTessellator::Fill(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour,
                            std::optional<UvRect> uv, bool snapEdges) {
    if (!(max.x - min.x > 0.0f) || !(max.y - min.y > 0.0f) || (colour & IM_COL32_A_MASK) == 0) return;
    // Pictures keep their mapping on the rectangle asked for.
    const ImVec2 uvOrigin = min;
    const ImVec2 uvSpan(max.x - min.x, max.y - min.y);
    if (snapEdges && radius >= 0.5f) {
        // Straight edges have no fringe, so on a half pixel they would stop
        // short of the arcs' fringe; on whole pixels both end where a
        // fringed edge would.
        min = ImVec2(std::floor(min.x + 0.5f), std::floor(min.y + 0.5f));
        max = ImVec2(std::floor(max.x + 0.5f), std::floor(max.y + 0.5f));
    }
    const float w = max.x - min.x;
    const float h = max.y - min.y;
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    float r = std::min(std::isnan(radius) ? 0.0f : radius, std::min(w, h) * 0.5f);
    const bool antiAliased = (list.Flags & ImDrawListFlags_AntiAliasedFill) != 0;
    const float fringe = antiAliased ? list._FringeScale : 0.0f;
    // Corners smaller than their own fringe would only blur the rectangle.
    if (r < 0.5f || r <= fringe * 0.5f) r = 0.0f;

    const ImVec2 white = list._Data->TexUvWhitePixel;
    auto uvAt = [&](ImVec2 p) -> ImVec2 {
        if (!uv) return white;
        // Clamped like ImGui's own rounded pictures, so the fringe outside
        // the rectangle repeats the edge texel instead of reading beyond it.
        const float u = std::clamp((p.x - uvOrigin.x) / uvSpan.x, 0.0f, 1.0f);
        const float v = std::clamp((p.y - uvOrigin.y) / uvSpan.y, 0.0f, 1.0f);
        return {uv->min.x + (uv->max.x - uv->min.x) * u, uv->min.y + (uv->max.y - uv->min.y) * v};
    };

    // The cross of rectangles between the corners: one band across the
    // long side and two short ones, which crosses fewer blocks with
    // diagonals and shared edges than the other way round.
    std::array<ImVec4, 3> bands{};
    int bandCount = 0;
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 - x0 >= kMinBandPx && y1 - y0 >= kMinBandPx) bands[static_cast<size_t>(bandCount++)] = {x0, y0, x1, y1};
    };
    if (r == 0.0f) {
        band(min.x, min.y, max.x, max.y);
    } else if (w >= h) {
        band(min.x + r, min.y, max.x - r, max.y);
        band(min.x, min.y + r, min.x + r, max.y - r);
        band(max.x - r, min.y + r, max.x, max.y - r);
    } else {
        band(min.x, min.y + r, max.x, max.y - r);
        band(min.x + r, min.y, max.x - r, min.y + r);
        band(min.x + r, max.y - r, max.x - r, max.y);
    }

    const int segments = r > 0.0f ? std::min(ArcSegments(r, std::numbers::pi_v<float> * 0.5f), kMaxQuarterSegments) : 0;
    const int cornerVertices = r > 0.0f ? 1 + (segments + 1) * (antiAliased ? 2 : 1) : 0;
    const int cornerIndices = r > 0.0f ? segments * (antiAliased ? 9 : 3) : 0;
    list.PrimReserve(bandCount * 6 + cornerIndices * 4, bandCount * 4 + cornerVertices * 4);

    for (int i = 0; i < bandCount; ++i) {
        const ImVec4 b = bands[static_cast<size_t>(i)];
        const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        const ImVec2 corners[4] = {{b.x, b.y}, {b.z, b.y}, {b.z, b.w}, {b.x, b.w}};
        for (const ImVec2& p : corners) list.PrimWriteVtx(p, uvAt(p), colour);
        const ImDrawIdx quad[6] = {0, 1, 2, 0, 2, 3};
        for (ImDrawIdx q : quad) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + q));
    }
    if (r == 0.0f) return;

    // Directions of a quarter turn from +x towards +y (screen y down), with
    // exact end points so the arcs meet the bands' edges exactly.
    std::array<ImVec2, kMaxQuarterSegments + 1> quarter{};
    for (int i = 0; i <= segments; ++i) {
        const float t = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
        quarter[static_cast<size_t>(i)] = ImVec2(std::cos(t), std::sin(t));
    }
    quarter[0] = ImVec2(1.0f, 0.0f);
    quarter[static_cast<size_t>(segments)] = ImVec2(0.0f, 1.0f);

    const float inner = r - fringe * 0.5f;
    const float outer = r + fringe * 0.5f;
    const ImU32 clear = colour & ~IM_COL32_A_MASK;
    struct Corner {
        ImVec2 centre;
        // The quarter's (cos, sin) mapped onto this corner.
        ImVec2 xFromCos, xFromSin;
    };
    // Bottom right, bottom left, top left, top right: each the previous
    // turned a quarter clockwise on screen.
    const Corner corners[4] = {
        {{max.x - r, max.y - r}, {1.0f, 0.0f}, {0.0f, 1.0f}},
        {{min.x + r, max.y - r}, {0.0f, 1.0f}, {-1.0f, 0.0f}},
        {{min.x + r, min.y + r}, {-1.0f, 0.0f}, {0.0f, -1.0f}},
        {{max.x - r, min.y + r}, {0.0f, -1.0f}, {1.0f, 0.0f}},
    };
    for (const Corner& corner : corners) {
        auto at = [&](int i, float distance) {
            const ImVec2 q = quarter[static_cast<size_t>(i)];
            const ImVec2 d(q.x * corner.xFromCos.x + q.y * corner.xFromSin.x, q.x * corner.xFromCos.y + q.y * corner.xFromSin.y);
            return ImVec2(corner.centre.x + d.x * distance, corner.centre.y + d.y * distance);
        };
        const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        list.PrimWriteVtx(corner.centre, uvAt(corner.centre), colour);
        for (int i = 0; i <= segments; ++i) {
            const ImVec2 p = at(i, inner);
            list.PrimWriteVtx(p, uvAt(p), colour);
        }
        if (antiAliased)
            for (int i = 0; i <= segments; ++i) {
                const ImVec2 p = at(i, outer);
                list.PrimWriteVtx(p, uvAt(p), clear);
            }
        for (int i = 0; i < segments; ++i) {
            const auto in0 = static_cast<ImDrawIdx>(base + 1 + i);
            const auto in1 = static_cast<ImDrawIdx>(in0 + 1);
            list.PrimWriteIdx(base);
            list.PrimWriteIdx(in0);
            list.PrimWriteIdx(in1);
            if (!antiAliased) continue;
            const auto out0 = static_cast<ImDrawIdx>(base + 2 + segments + i);
            const auto out1 = static_cast<ImDrawIdx>(out0 + 1);
            list.PrimWriteIdx(in0);
            list.PrimWriteIdx(in1);
            list.PrimWriteIdx(out1);
            list.PrimWriteIdx(in0);
            list.PrimWriteIdx(out1);
            list.PrimWriteIdx(out0);
        }
    }
}

void ShapeTessellator::FillCircle(ImDrawList& list, ImVec2 centre, float radius, ImU32 colour) {
    if (!(radius > 0.0f)) return;
    // A circle has no straight edge to snap: it stays where it was asked.
    Fill(list, {centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}, radius, colour,
         std::nullopt, false);
}

} // namespace Engine
