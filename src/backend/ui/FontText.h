#pragma once

#include <cstdint>
#include <string_view>

struct ImDrawList;
struct ImFont;

namespace Engine {

class GlyphCache;

// The fonts text is drawn with: a Latin face and a CJK face, each at a
// regular and a large bake size (glyphs rasterised when a text first needs
// them), or ImGui's built-in font when no font file was found.
struct PainterFonts {
    GlyphCache* latin = nullptr;
    GlyphCache* cjk = nullptr;
    float regularSize = 0.0f;
    float largeSize = 0.0f;
    ImFont* builtin = nullptr;
};

// Lays out and draws text at one bake size: each character from the Latin
// face, else the CJK face, else the replacement glyph. Quads and advances
// follow the rules of a baked ImGui font (pen on whole pixels, integer
// advances, the line's ascent from the Latin face), so the two faces share
// lines.
class FontText {
public:
    // sizeIndex 0 is the regular bake, 1 the large one.
    FontText(const PainterFonts& fonts, int sizeIndex);

    bool Valid() const { return mBakePx > 0.0f; }
    // The width of the widest line at a pixel size.
    float Width(float size, std::string_view text) const;
    // Draws at the pen position (top left of the first line); lines break at '\n'.
    void Draw(ImDrawList& list, float size, float x, float y, uint32_t colour, std::string_view text) const;

private:
    struct Quad {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0, u0 = 0, v0 = 0, u1 = 0, v1 = 0, advance = 0;
        bool visible = false;
        // The texture of the glyph's page; 0 for the built-in font's atlas.
        uint32_t page = 0;
    };
    Quad Resolve(unsigned int codepoint) const;

    PainterFonts mFonts;
    int mSizeIndex;
    float mBakePx = 0.0f;
};

} // namespace Engine
