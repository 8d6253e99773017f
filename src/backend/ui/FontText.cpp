/*
 * Measures and draws UTF-8 text, one character at a time. Next decodes a character, Resolve finds
 * its quad and advance at the bake size, and Width and Draw both scale these by size / mBakePx, so
 * measured and drawn lines agree. The constructor settles mBakePx; if it stays 0, both methods do
 * nothing.
 */
#include "backend/ui/FontText.h"

#include "backend/ui/GlyphCache.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Decodes one character; false at the end or at a NUL.
bool Next(const char*& s, const char* end, unsigned int& c) {
    // Plain ASCII takes the short way; other bytes go through ImGui's decoder, which returns how
    // many bytes it used.
    if (s >= end) return false;
    c = static_cast<unsigned char>(*s);
    if (c < 0x80) {
        ++s;
    } else {
        s += ImTextCharFromUtf8(&c, s, end);
        if (c == 0) return false;
    }
    return true;
}

ImTextureID ToTexture(uint32_t texture) { return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture)); }

} // namespace

FontText::FontText(const PainterFonts& fonts, int sizeIndex) : mFonts(fonts), mSizeIndex(sizeIndex) {
    // The scale is relative to the font the quads come from, so the Latin face's pixel size goes
    // first and the built-in font's size is the fallback.
    if (mFonts.latin && sizeIndex < mFonts.latin->SizeCount())
        mBakePx = static_cast<float>(mFonts.latin->Px(sizeIndex));
    else if (mFonts.builtin)
        mBakePx = mFonts.builtin->FontSize;
}

FontText::Quad FontText::Resolve(unsigned int c) const {
    auto fromCache = [](const GlyphCache::Glyph& g) {
        return Quad{g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, g.advance, g.visible, g.page};
    };
    if (mFonts.latin) {
        if (const GlyphCache::Glyph* g = mFonts.latin->Find(mSizeIndex, c)) return fromCache(*g);
        if (mFonts.cjk)
            if (const GlyphCache::Glyph* g = mFonts.cjk->Find(mSizeIndex, c)) return fromCache(*g);
        // The replacement character, else a question mark.
        for (GlyphCache* face : {mFonts.cjk, mFonts.latin})
            if (face)
                if (const GlyphCache::Glyph* g = face->Find(mSizeIndex, IM_UNICODE_CODEPOINT_INVALID)) return fromCache(*g);
        // If even this is missing, the empty quad draws nothing and does not move the pen.
        if (const GlyphCache::Glyph* g = mFonts.latin->Find(mSizeIndex, '?')) return fromCache(*g);
        return {};
    }
    // The range is checked before the cast: with a 16-bit ImWchar, U+1F600 would otherwise turn
    // into U+F600.
    if (!mFonts.builtin || c > IM_UNICODE_CODEPOINT_MAX) return {};
    const ImFontGlyph* g = mFonts.builtin->FindGlyph(static_cast<ImWchar>(c));
    if (!g) return {};
    return {g->X0, g->Y0, g->X1, g->Y1, g->U0, g->V0, g->U1, g->V1, g->AdvanceX, g->Visible != 0, 0};
}

float FontText::Width(float size, std::string_view text) const {
    if (!Valid() || size <= 0.0f) return 0.0f;
    // Text of size 24 from a bake of 16 has a scale of 1.5, so an advance of 10 counts as 15.
    const float scale = size / mBakePx;
    float widest = 0.0f;
    float line = 0.0f;
    const char* s = text.data();
    const char* end = s + text.size();
    unsigned int c = 0;
    while (Next(s, end, c)) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        if (c == '\r') continue;
        line += Resolve(c).advance * scale;
    }
    // The last line has no line break to record it, so it is compared here; empty text gives 0.
    return std::max(widest, line);
}

void FontText::Draw(ImDrawList& list, float size, float penX, float penY, uint32_t colour, std::string_view text) const {
    if (!Valid() || size <= 0.0f || (colour & IM_COL32_A_MASK) == 0 || text.empty()) return;
    const ImVec4 clip = list._CmdHeader.ClipRect;
    // Whole pixels keep small text crisp.
    const float startX = std::floor(penX);
    float x = startX;
    float y = std::floor(penY);
    // Lines only go down from here, so a start below the clip rectangle ends the work at once, as
    // does a later line in the loop.
    if (y > clip.w) return;
    const float scale = size / mBakePx;
    // Glyphs on the list's own texture (the interface atlas) draw in its
    // current command; others switch to their page and back.
    const ImTextureID base = list._CmdHeader.TextureId;
    ImTextureID current = base;
    const char* s = text.data();
    const char* end = s + text.size();
    unsigned int c = 0;
    while (Next(s, end, c)) {
        if (c == '\n') {
            x = startX;
            y += size;
            if (y > clip.w) break;
            continue;
        }
        if (c == '\r') continue;
        const Quad q = Resolve(c);
        if (q.visible) {
            const float x1 = x + q.x0 * scale, x2 = x + q.x1 * scale;
            const float y1 = y + q.y0 * scale, y2 = y + q.y1 * scale;
            // Characters left or right of the clip rectangle add no vertices, but the pen still
            // moves past them.
            if (x1 <= clip.z && x2 >= clip.x) {
                const ImTextureID texture = q.page ? ToTexture(q.page) : base;
                if (texture != current) {
                    // At most one texture of ours is on the list's stack: the old page comes off
                    // before another goes on, and going back to base is just the pop.
                    if (current != base) list.PopTextureID();
                    if (texture != base) list.PushTextureID(texture);
                    current = texture;
                }
                // Two triangles from four vertices. The space is reserved after the texture
                // switch, because that can start a new draw command and the indices must count
                // towards it.
                list.PrimReserve(6, 4);
                list.PrimRectUV(ImVec2(x1, y1), ImVec2(x2, y2), ImVec2(q.u0, q.v0), ImVec2(q.u1, q.v1), colour);
            }
        }
        x += q.advance * scale;
    }
    // Leaves the list with the texture it had on entry.
    if (current != base) list.PopTextureID();
}

} // namespace Engine
