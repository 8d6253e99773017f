#include "backend/ui/UiDrawListPainter.h"

#include "backend/ui/LineBreaks.h"
#include "backend/ui/Painter2D.h"
#include "backend/ui/ShapeTessellator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

ImU32 ToColour(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

ImTextureID ToTexture(uint32_t texture) { return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture)); }

// Where the ray from the rectangle's centre at `angle` (screen radians, y
// down, 0 pointing right) leaves the rectangle.
ImVec2 EdgePoint(ImVec2 centre, ImVec2 half, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float tx = std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// A pie of the rectangle, as a fan of triangles from the centre to its
// edges, textured by position so a picture is cut rather than squeezed.
void RadialFill(ImDrawList& dl, const UiDrawCmd& cmd, ImTextureID texture, ImU32 colour, bool round) {
    const ImVec2 lo(cmd.rect.x, cmd.rect.y), hi(cmd.rect.xMax(), cmd.rect.yMax());
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const ImVec2 half((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f);
    // Origins bottom, right, top, left; on screen y grows downwards, so
    // increasing angles turn clockwise.
    static constexpr float kOrigins[4] = {kPi * 0.5f, 0.0f, -kPi * 0.5f, kPi};
    const float start = kOrigins[std::clamp(cmd.fillOrigin, 0, 3)];
    const float sweep = std::clamp(cmd.fillAmount, 0.0f, 1.0f) * 2.0f * kPi * (cmd.fillClockwise ? 1.0f : -1.0f);
    if (std::abs(sweep) <= 0.0f || half.x <= 0.0f || half.y <= 0.0f) return;

    // A round pie needs steps along its arc, as many as its radius asks
    // for; a rectangle's pie has straight edges, so its two ends and every
    // corner it passes are enough (fewer slivers for the rasteriser).
    std::vector<float> angles;
    const int steps = round ? ShapeTessellator::ArcSegments(std::min(half.x, half.y), sweep) : 1;
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    const float a0 = std::min(start, start + sweep), a1 = std::max(start, start + sweep);
    for (float corner : cornerAngles)
        for (float turn = -2.0f; turn <= 2.0f; turn += 1.0f) {
            const float a = corner + turn * 2.0f * kPi;
            if (a > a0 && a < a1) angles.push_back(a);
        }
    std::sort(angles.begin(), angles.end());

    const ImVec2 uvLo(cmd.uv.x, cmd.uv.y), uvHi(cmd.uv.z, cmd.uv.w);
    const ImVec2 white = dl._Data->TexUvWhitePixel;
    auto uvAt = [&](ImVec2 p) -> ImVec2 {
        if (!texture) return white;
        const float u = (p.x - lo.x) / (hi.x - lo.x), v = (p.y - lo.y) / (hi.y - lo.y);
        return {uvLo.x + (uvHi.x - uvLo.x) * u, uvLo.y + (uvHi.y - uvLo.y) * v};
    };
    if (texture) dl.PushTextureID(texture);
    const int triangles = static_cast<int>(angles.size()) - 1;
    dl.PrimReserve(triangles * 3, triangles * 3);
    for (int i = 0; i < triangles; ++i) {
        const float b0 = angles[static_cast<size_t>(i)], b1 = angles[static_cast<size_t>(i) + 1];
        const float r = std::min(half.x, half.y);
        const ImVec2 p0 = round ? ImVec2(centre.x + std::cos(b0) * r, centre.y + std::sin(b0) * r) : EdgePoint(centre, half, b0);
        const ImVec2 p1 = round ? ImVec2(centre.x + std::cos(b1) * r, centre.y + std::sin(b1) * r) : EdgePoint(centre, half, b1);
        const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
        dl.PrimWriteVtx(centre, uvAt(centre), colour);
        dl.PrimWriteVtx(p0, uvAt(p0), colour);
        dl.PrimWriteVtx(p1, uvAt(p1), colour);
        dl.PrimWriteIdx(base);
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    }
    if (texture) dl.PopTextureID();
}

void Star(ImDrawList& dl, ImVec2 centre, float radius, ImU32 colour) {
    // Five points; the inner radius of a regular star.
    constexpr int kPoints = 5;
    const float inner = radius * 0.382f;
    ImVec2 rim[kPoints * 2];
    for (int i = 0; i < kPoints * 2; ++i) {
        const float a = -kPi * 0.5f + static_cast<float>(i) * kPi / kPoints;
        const float r = i % 2 == 0 ? radius : inner;
        rim[i] = ImVec2(centre.x + std::cos(a) * r, centre.y + std::sin(a) * r);
    }
    for (int i = 0; i < kPoints * 2; ++i) dl.AddTriangleFilled(centre, rim[i], rim[(i + 1) % (kPoints * 2)], colour);
}

// One word or one run of spaces, in one colour.
struct Piece {
    std::string_view text;
    ImU32 colour;
    float width;
    bool space;
    bool newline;
    // Split from the word before it only so that Chinese or Japanese text
    // can wrap there.
    bool glued = false;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
};

// Glued pieces that ended up on one line are drawn as the one word they
// were, so a text that fits is laid out exactly as if it had not been split.
template <typename WidthOf>
void JoinGluedPieces(Line& line, const WidthOf& widthOf) {
    size_t kept = 0;
    bool joined = false;
    for (size_t k = 0; k < line.pieces.size(); ++k) {
        const Piece& piece = line.pieces[k];
        if (piece.glued && kept > 0 && !line.pieces[kept - 1].space) {
            Piece& word = line.pieces[kept - 1];
            word.text = std::string_view(word.text.data(), word.text.size() + piece.text.size());
            word.width = widthOf(word.text);
            joined = true;
            continue;
        }
        line.pieces[kept++] = piece;
    }
    line.pieces.resize(kept);
    if (!joined) return;
    line.width = 0.0f;
    for (const Piece& piece : line.pieces) line.width += piece.width;
}

} // namespace

UiDrawListPainter::UiDrawListPainter(Painter2D& painter, TextureLookup textureFor, ModelDraw modelDraw)
    : mPainter(painter), mTextureFor(std::move(textureFor)), mModelDraw(std::move(modelDraw)) {}

void UiDrawListPainter::Draw(const UiDrawList& list, size_t first) {
    const auto& commands = list.Commands();
    // Each element drawn with its children is one group: a button with its
    // icon and label, a floor's panel, a window's background. Most stay
    // as they are from frame to frame and can be kept as pictures.
    const GameObject* head = nullptr;
    for (size_t i = first; i < commands.size(); ++i) {
        const GameObject* source = commands[i].source;
        const GameObject* owner = source && head && Within(source, head) ? head : source;
        if (i == first || owner != head) {
            head = owner;
            mPainter.BeginGroup(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(head)));
        }
        Draw(commands[i]);
    }
    // Whatever is painted after the list is not the list's.
    mPainter.BeginGroup(0);
    // A list cut short must not leave its clips on the painter.
    while (mClipDepth > 0) {
        mPainter.PopClip();
        --mClipDepth;
    }
}

void UiDrawListPainter::Draw(const UiDrawCmd& cmd) {
    switch (cmd.kind) {
    case UiDrawKind::Quad: Quad(cmd); break;
    case UiDrawKind::Text: Text(cmd); break;
    case UiDrawKind::PushClip:
        mPainter.PushClip({cmd.rect.x, cmd.rect.y}, {cmd.rect.xMax(), cmd.rect.yMax()});
        ++mClipDepth;
        break;
    case UiDrawKind::PopClip:
        if (mClipDepth > 0) {
            mPainter.PopClip();
            --mClipDepth;
        }
        break;
    case UiDrawKind::Model:
        if (mModelDraw) mModelDraw(cmd);
        break;
    }
}

bool UiDrawListPainter::Within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* at = object; at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

bool UiDrawListPainter::OutsideClip(const UiDrawCmd& cmd) const {
    // Every shape stays inside its rectangle but for its anti-aliased rim.
    constexpr float kRimPx = 2.0f;
    const ImVec2 lo = mPainter.DrawList()->GetClipRectMin();
    const ImVec2 hi = mPainter.DrawList()->GetClipRectMax();
    return cmd.rect.xMax() + kRimPx <= lo.x || cmd.rect.x - kRimPx >= hi.x || cmd.rect.yMax() + kRimPx <= lo.y ||
           cmd.rect.y - kRimPx >= hi.y;
}

void UiDrawListPainter::Quad(const UiDrawCmd& cmd) {
    if (cmd.rect.w <= 0.0f || cmd.rect.h <= 0.0f || cmd.colour.a <= 0.0f) return;
    // Panels of the floors far above or below the camera: nothing of them
    // shows, so neither their shapes nor their pictures (which would be
    // rasterised for nothing) are made.
    if (OutsideClip(cmd)) return;
    ImDrawList& dl = *mPainter.DrawList();
    const ImU32 colour = ToColour(cmd.colour);
    uint32_t texture = 0;
    if (!cmd.sprite.empty() && mTextureFor) {
        // Side fills crop the rectangle and its coordinates alike.
        const float uvW = std::abs(cmd.uv.z - cmd.uv.x), uvH = std::abs(cmd.uv.w - cmd.uv.y);
        const glm::vec2 whole(cmd.rect.w / std::max(uvW, 1e-3f), cmd.rect.h / std::max(uvH, 1e-3f));
        texture = mTextureFor(cmd.sprite, whole);
        if (!texture) return;
    }
    const ImVec2 lo(cmd.rect.x, cmd.rect.y), hi(cmd.rect.xMax(), cmd.rect.yMax());
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const float radius = std::min(cmd.rect.w, cmd.rect.h) * 0.5f;

    if (cmd.fillMethod == FillMethod::Radial360 && cmd.fillAmount < 1.0f) {
        // Code-drawn round shapes are cut inside their own outline.
        const bool round = !texture && (cmd.shape == VectorSprite::Circle || cmd.shape == VectorSprite::Ring);
        RadialFill(dl, cmd, texture ? ToTexture(texture) : ImTextureID{}, colour, round);
        return;
    }

    if (texture) {
        const ImVec2 uvLo(cmd.uv.x, cmd.uv.y), uvHi(cmd.uv.z, cmd.uv.w);
        if (cmd.shape == VectorSprite::RoundRect && cmd.cornerRadius > 0.0f) {
            dl.PushTextureID(ToTexture(texture));
            ShapeTessellator::FillRoundedRect(dl, lo, hi, std::min(cmd.cornerRadius, radius), colour,
                                              ShapeTessellator::UvRect{uvLo, uvHi});
            dl.PopTextureID();
        } else {
            dl.AddImage(ToTexture(texture), lo, hi, uvLo, uvHi, colour);
        }
        return;
    }
    switch (cmd.shape) {
    case VectorSprite::None: dl.AddRectFilled(lo, hi, colour); break;
    case VectorSprite::RoundRect: ShapeTessellator::FillRoundedRect(dl, lo, hi, std::min(cmd.cornerRadius, radius), colour); break;
    case VectorSprite::Circle: ShapeTessellator::FillCircle(dl, centre, radius, colour); break;
    case VectorSprite::Ring: {
        const float thickness = std::max(1.0f, radius * 0.18f);
        dl.AddCircle(centre, radius - thickness * 0.5f, colour, 0, thickness);
        break;
    }
    case VectorSprite::Star: Star(dl, centre, radius, colour); break;
    case VectorSprite::Check: {
        const float w = cmd.rect.w, h = cmd.rect.h;
        const ImVec2 points[3] = {{lo.x + w * 0.18f, lo.y + h * 0.52f},
                                  {lo.x + w * 0.42f, lo.y + h * 0.76f},
                                  {lo.x + w * 0.84f, lo.y + h * 0.28f}};
        dl.AddPolyline(points, 3, colour, ImDrawFlags_None, std::max(1.5f, std::min(w, h) * 0.13f));
        break;
    }
    }
}

void UiDrawListPainter::Text(const UiDrawCmd& cmd) {
    if (cmd.fontSize <= 0.0f || cmd.runs.empty()) return;
    const FontText font = mPainter.TextFor(cmd.fontSize);
    if (!font.Valid()) return;
    const float size = cmd.fontSize;
    auto width = [&](std::string_view s) { return font.Width(size, s); };

    // Words, runs of spaces and line breaks, each keeping its run's colour.
    std::vector<Piece> pieces;
    for (const UiTextRun& run : cmd.runs) {
        if (run.colour.a <= 0.0f) continue;
        const ImU32 colour = ToColour(run.colour);
        std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                pieces.push_back({text.substr(i, 1), colour, 0.0f, false, true});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            if (space) {
                while (j < text.size() && text[j] == ' ') ++j;
            } else {
                j = LineBreaks::WordEnd(text, i);
            }
            const std::string_view part = text.substr(i, j - i);
            const bool glued = !space && i > 0 && text[i - 1] != ' ' && text[i - 1] != '\n';
            pieces.push_back({part, colour, width(part), space, false, glued});
            i = j;
        }
    }

    std::vector<Line> lines(1);
    const float limit = cmd.rect.w;
    for (const Piece& piece : pieces) {
        if (piece.newline) {
            lines.emplace_back();
            continue;
        }
        Line* line = &lines.back();
        if (cmd.wrap && !piece.space && line->width > 0.0f && line->width + piece.width > limit) {
            // Trailing spaces do not count against the alignment.
            while (!line->pieces.empty() && line->pieces.back().space) {
                line->width -= line->pieces.back().width;
                line->pieces.pop_back();
            }
            lines.emplace_back();
            line = &lines.back();
        }
        if (piece.space && line->pieces.empty() && lines.size() > 1 && cmd.wrap) continue;
        line->pieces.push_back(piece);
        line->width += piece.width;
    }

    for (Line& line : lines) JoinGluedPieces(line, width);

    const float lineHeight = size;
    const float total = lineHeight * static_cast<float>(lines.size());
    float y = cmd.rect.y + (cmd.rect.h - total) * (1.0f - AnchorY(cmd.alignment));
    ImDrawList& dl = *mPainter.DrawList();
    for (const Line& line : lines) {
        // Whole pixels keep small text crisp.
        float x = std::round(cmd.rect.x + (cmd.rect.w - line.width) * AnchorX(cmd.alignment));
        for (const Piece& piece : line.pieces) {
            if (!piece.space)
                font.Draw(dl, size, x, std::round(y), piece.colour, piece.text);
            x += piece.width;
        }
        y += lineHeight;
    }
}

} // namespace Engine
