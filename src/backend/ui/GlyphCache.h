#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;

namespace Engine {

class GlyphPages;

// Glyphs of one font face rasterised the first time a text needs them, at a
// few fixed pixel sizes, onto shared glyph pages. Baking a CJK face's
// thousands of glyphs at start cost more than the rest of the start; a
// screen of text needs a few hundred at most. The face file is mapped by
// FreeType, not read into memory.
class GlyphCache {
public:
    struct Glyph {
        uint32_t page = 0;
        // Quad corners relative to the pen at the line's top, in pixels of
        // the bake size.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
        bool visible = false;
        bool present = false;
    };
    struct Size {
        int px = 0;
        // Where the line's glyphs hang from its top: the face's own rounded
        // ascent when negative, or that of the face whose lines these glyphs
        // join.
        float baseline = -1.0f;
    };

    // Nothing when FreeType cannot open the face.
    static std::unique_ptr<GlyphCache> Open(const std::string& file, int faceIndex, const std::vector<Size>& sizes,
                                            GlyphPages& pages);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph at the sizeIndex-th size, rasterised on first use; null when
    // the face has no glyph for the code point.
    const Glyph* Find(int sizeIndex, uint32_t codepoint);
    bool Has(uint32_t codepoint) const;

    int SizeCount() const { return static_cast<int>(mSizeInfo.size()); }
    int Px(int sizeIndex) const { return mSizeInfo[static_cast<size_t>(sizeIndex)].px; }
    float Baseline(int sizeIndex) const { return mSizeInfo[static_cast<size_t>(sizeIndex)].baseline; }
    size_t GlyphCount() const { return mGlyphs.size(); }

private:
    explicit GlyphCache(GlyphPages& pages) : mPages(pages) {}
    Glyph Rasterise(int sizeIndex, uint32_t codepoint);

    GlyphPages& mPages;
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    std::vector<FT_SizeRec_*> mSizes;
    std::vector<Size> mSizeInfo;
    // Key: size index above the code point; an entry not present remembers
    // a code point the face lacks.
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    std::vector<uint8_t> mScratch;
};

} // namespace Engine
