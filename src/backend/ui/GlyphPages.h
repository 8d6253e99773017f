#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Where the glyph pages' pixels go: 8-bit coverage textures, made when the
// first glyph needs one and filled a glyph at a time.
class GlyphPageSink {
public:
    virtual ~GlyphPageSink() = default;
    // A new page of side x side texels; its id is the texture the glyphs on
    // it draw with (0 when none could be made).
    virtual uint32_t CreatePage(int side) = 0;
    // Writes a w x h block of coverage (rows tightly packed) at x, y.
    virtual void Upload(uint32_t page, int x, int y, int w, int h, const uint8_t* pixels) = 0;
};

// Packs glyph bitmaps in rows onto coverage pages, adding a page when the
// last one is full. The first page may be a texture made elsewhere (the
// interface atlas, below its own contents), so text and the shapes drawn
// with that atlas share one texture and batch together.
class GlyphPages {
public:
    struct Slot {
        uint32_t page = 0;
        int x = 0, y = 0;
        // Texels to texture coordinates on that page.
        float uScale = 0.0f, vScale = 0.0f;
    };

    static constexpr int kDefaultPageSide = 1024;

    explicit GlyphPages(GlyphPageSink& sink, int pageSide = kDefaultPageSide) : mSink(sink), mPageSide(pageSide) {}

    // Uses rows firstRow..height of an existing width x height texture first.
    void Adopt(uint32_t page, int width, int height, int firstRow);
    // Space for a w x h block and its pixels written there; false when it is
    // larger than a page or no page could be made.
    bool Add(int w, int h, const uint8_t* pixels, Slot& slot);

    int PageCount() const { return static_cast<int>(mPages.size()); }
    int PageSide() const { return mPageSide; }

private:
    struct Page {
        uint32_t id = 0;
        int width = 0, height = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    static bool Fits(Page& page, int w, int h);

    GlyphPageSink& mSink;
    int mPageSide;
    std::vector<Page> mPages;
};

} // namespace Engine
