/*
 * Rasterises the glyphs of one font face through FreeType when they are first asked for, and keeps
 * the results. Open sets up one FT_Size per requested pixel size, Find looks a glyph up and calls
 * Rasterise on a miss, and Rasterise copies the coverage onto a page from GlyphPages. Glyph
 * positions are pixels from the pen and the top of the line. All sizes share one face with a
 * single active size and glyph slot, so Rasterise selects its size before loading.
 */
#include "backend/ui/GlyphCache.h"

#include "backend/ui/GlyphPages.h"
#include "platform/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstring>

namespace Engine {

namespace {

// 26.6 fixed point rounded up to whole pixels.
long CeilPixels(long value) { return ((value + 63) & -64) / 64; }

// One texel of zero coverage around every glyph, so filtering at its edges
// never reads a neighbour.
constexpr int kBorder = 1;

} // namespace

std::unique_ptr<GlyphCache> GlyphCache::Open(const std::string& file, int faceIndex, const std::vector<Size>& sizes,
                                             GlyphPages& pages) {
    // Owned from the start, so each early return below lets the destructor release what was opened
    // so far. Handles that failed to open are set to null for it to skip.
    std::unique_ptr<GlyphCache> cache(new GlyphCache(pages));
    if (FT_Init_FreeType(&cache->mLibrary) != 0) {
        cache->mLibrary = nullptr;
        Log::Error("UI: FreeType cannot start");
        return nullptr;
    }
    if (FT_New_Face(cache->mLibrary, file.c_str(), faceIndex, &cache->mFace) != 0) {
        cache->mFace = nullptr;
        Log::Error("UI: FreeType cannot open face #{} of {}", faceIndex, file);
        return nullptr;
    }
    FT_Select_Charmap(cache->mFace, FT_ENCODING_UNICODE);
    for (Size size : sizes) {
        FT_Size ftSize = nullptr;
        if (size.px <= 0 || FT_New_Size(cache->mFace, &ftSize) != 0) return nullptr;
        // FT_Request_Size works on the face's active size, so the new one has to be activated
        // first.
        FT_Activate_Size(ftSize);
        // The glyphs' real height fills the pixel size.
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        // In 26.6 fixed point, so 16 pixels become 1024.
        request.height = static_cast<FT_Long>(size.px) * 64;
        if (FT_Request_Size(cache->mFace, &request) != 0) return nullptr;
        // A negative baseline asks for the face's own ascender, rounded up: 909 in 26.6, about
        // 14.2 pixels, gives 15. A given baseline is kept, which lets different faces line up.
        if (size.baseline < 0.0f) size.baseline = static_cast<float>(CeilPixels(cache->mFace->size->metrics.ascender));
        cache->mSizes.push_back(ftSize);
        cache->mSizeInfo.push_back(size);
    }
    return cache;
}

GlyphCache::~GlyphCache() {
    // The face owns its sizes.
    if (mFace) FT_Done_Face(mFace);
    // Comes after the face, which was created from this library.
    if (mLibrary) FT_Done_FreeType(mLibrary);
}

bool GlyphCache::Has(uint32_t codepoint) const { return mFace && FT_Get_Char_Index(mFace, codepoint) != 0; }

const GlyphCache::Glyph* GlyphCache::Find(int sizeIndex, uint32_t codepoint) {
    if (sizeIndex < 0 || sizeIndex >= static_cast<int>(mSizes.size())) return nullptr;
    // The size goes into the upper half, so size 1 and 'A' (0x41) give 0x100000041 and no two
    // sizes share a key.
    const uint64_t key = (static_cast<uint64_t>(sizeIndex) << 32) | codepoint;
    auto it = mGlyphs.find(key);
    // Failures are stored as well, so a character the face lacks is not tried again at each draw.
    if (it == mGlyphs.end()) it = mGlyphs.emplace(key, Rasterise(sizeIndex, codepoint)).first;
    return it->second.present ? &it->second : nullptr;
}

GlyphCache::Glyph GlyphCache::Rasterise(int sizeIndex, uint32_t codepoint) {
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(mFace, codepoint);
    if (index == 0) return glyph;
    FT_Activate_Size(mSizes[static_cast<size_t>(sizeIndex)]);
    // Skips bitmaps embedded in the font, so the outline is rendered at the requested size.
    if (FT_Load_Glyph(mFace, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    FT_GlyphSlot slot = mFace->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    glyph.present = true;
    // Whole-pixel advances keep the pen on the pixel grid at the bake size: 464, or 7.25 pixels,
    // becomes 8.
    glyph.advance = static_cast<float>(CeilPixels(slot->advance.x));
    glyph.x0 = static_cast<float>(slot->bitmap_left);
    // FreeType counts bitmap_top upwards from the baseline, while y here runs down from the line's
    // top: a top of 11 on a baseline of 14 gives 3.
    glyph.y0 = static_cast<float>(-slot->bitmap_top) + mSizeInfo[static_cast<size_t>(sizeIndex)].baseline;
    glyph.x1 = glyph.x0 + static_cast<float>(w);
    glyph.y1 = glyph.y0 + static_cast<float>(h);
    // A space ends here: present with its advance, but with nothing to draw.
    if (w == 0 || h == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;

    const int bw = w + 2 * kBorder;
    const int bh = h + 2 * kBorder;
    // Zeroed in full, so the border needs no writing of its own; a 5 by 7 glyph takes 7 by 9
    // texels. Rows are copied singly because the bitmap's pitch can differ from its width.
    mScratch.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0);
    for (int row = 0; row < h; ++row)
        std::memcpy(&mScratch[static_cast<size_t>(row + kBorder) * static_cast<size_t>(bw) + kBorder],
                    bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, static_cast<size_t>(w));
    GlyphPages::Slot slotOnPage;
    if (!mPages.Add(bw, bh, mScratch.data(), slotOnPage)) {
        // Measured but not drawn: the text keeps its layout.
        Log::Error("UI: no room on a glyph page for U+{:04X}", codepoint);
        return glyph;
    }
    glyph.page = slotOnPage.page;
    glyph.visible = true;
    // The coordinates leave out the border: a slot at x = 10 with a glyph 5 wide spans texels 11
    // to 16, the same size as the quad.
    glyph.u0 = static_cast<float>(slotOnPage.x + kBorder) * slotOnPage.uScale;
    glyph.v0 = static_cast<float>(slotOnPage.y + kBorder) * slotOnPage.vScale;
    glyph.u1 = static_cast<float>(slotOnPage.x + kBorder + w) * slotOnPage.uScale;
    glyph.v1 = static_cast<float>(slotOnPage.y + kBorder + h) * slotOnPage.vScale;
    return glyph;
}

} // namespace Engine
