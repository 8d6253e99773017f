/*
 * Packs glyph bitmaps into texture pages and rasterises glyphs on demand, with no GL context: the
 * pages go to a sink in memory, so tests can read texels back and see each upload. The caches hand
 * their bitmaps to GlyphPages, which picks a place and calls the sink, so a test makes the sink
 * first, then the pages, then the caches. The page test feeds blocks of one size straight to
 * GlyphPages. The cache tests use real fonts, and one compares metrics and coverage with an atlas
 * baked by ImGui's FreeType builder from the same files.
 */
#include "backend/ui/FontLocator.h"
#include "backend/ui/GlyphCache.h"
#include "backend/ui/GlyphPages.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Engine {
namespace {

// Pages kept in memory, each upload recorded.
struct MemorySink : GlyphPageSink {
    // The rectangle of one upload, in texels of its page.
    struct Block {
        uint32_t page;
        int x, y, w, h;
    };
    std::map<uint32_t, std::vector<uint8_t>> pages;
    std::map<uint32_t, int> sides;
    std::vector<Block> blocks;
    // Ids of created pages start at 100, so they can't collide with page 7, which the packing test
    // puts in by hand.
    uint32_t next = 100;

    uint32_t CreatePage(int side) override {
        // Filled with 0xEE rather than 0, so a texel that was never uploaded can't pass for empty;
        // the border checks rely on this.
        pages[next].assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0xEE);
        sides[next] = side;
        return next++;
    }
    // Source rows are tightly packed, w bytes each, while the page's rows are `side` bytes apart.
    // The page must already have an entry in `sides`, or its width would read as 0.
    void Upload(uint32_t page, int x, int y, int w, int h, const uint8_t* pixels) override {
        blocks.push_back({page, x, y, w, h});
        const int side = sides[page];
        for (int row = 0; row < h; ++row)
            std::copy_n(pixels + static_cast<size_t>(row) * static_cast<size_t>(w), w,
                        pages[page].begin() + static_cast<ptrdiff_t>((y + row) * side + x));
    }
    uint8_t At(uint32_t page, int x, int y) { return pages[page][static_cast<size_t>(y * sides[page] + x)]; }
};

// Edges are half open, so blocks that merely touch don't overlap: with x 0 and width 20 against x
// 20, the test 20 < 20 fails.
bool Overlap(const MemorySink::Block& a, const MemorySink::Block& b) {
    return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(GlyphPagesTest, FillsTheAdoptedPageBelowItsContentsThenAddsPagesWithoutOverlap) {
    MemorySink sink;
    // An adopted page doesn't come through CreatePage, so its storage and side are entered here,
    // before an upload needs them.
    sink.pages[7].assign(64 * 64, 0);
    sink.sides[7] = 64;
    GlyphPages pages(sink, 64);
    pages.Adopt(7, 64, 64, 40);
    // 900 bytes cover the largest request below, 65 x 10 = 650, as well as the 240 of each 20 x 12
    // block.
    const std::vector<uint8_t> pixels(30 * 30, 1);
    GlyphPages::Slot slot;
    // 20 x 12 blocks: three to a row, two rows fit below row 40 of the
    // adopted page, five rows on each new 64 x 64 page.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(pages.Add(20, 12, pixels.data(), slot));
    ASSERT_EQ(sink.blocks.size(), 30u);
    EXPECT_EQ(sink.blocks[0].page, 7u);
    EXPECT_EQ(sink.blocks[0].y, 40);
    for (const auto& b : sink.blocks) {
        EXPECT_LE(b.x + b.w, 64);
        EXPECT_LE(b.y + b.h, 64);
        if (b.page == 7) {
            EXPECT_GE(b.y, 40);
        }
    }
    for (size_t i = 0; i < sink.blocks.size(); ++i)
        for (size_t j = i + 1; j < sink.blocks.size(); ++j) EXPECT_FALSE(Overlap(sink.blocks[i], sink.blocks[j])) << i << " " << j;
    // Three blocks take 60 of the 64 columns, and the rows start at 40 and 52, ending exactly at
    // 64. That makes 2 x 3 = 6, with no room for padding between rows.
    EXPECT_EQ(std::count_if(sink.blocks.begin(), sink.blocks.end(), [](auto& b) { return b.page == 7; }), 6);
    // The 24 blocks left over need two pages, 15 on the first and 9 on the second. The adopted
    // page counts too.
    EXPECT_EQ(pages.PageCount(), 1 + 2); // 6 on the adopted page, then 15 a fresh page
    EXPECT_FLOAT_EQ(slot.uScale, 1.0f / 64.0f);

    // Larger than a page: refused, nothing written.
    EXPECT_FALSE(pages.Add(65, 10, pixels.data(), slot));
    EXPECT_EQ(sink.blocks.size(), 30u);
}

// The glyphs rasterised on demand must be those an ImGui FreeType bake of
// the same face makes (same light hinting, sizes, baseline and advances),
// so text looks as it did when everything was baked at start.
class GlyphCacheTest : public ::testing::Test {
protected:
    // `font` and `pixels` belong to `atlas`, so they are valid only as long as this object lives.
    struct Baked {
        ImFontAtlas atlas;
        ImFont* font = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
    };
    // Latin at `px` with the CJK face merged, as the game's fonts were baked.
    static void Bake(Baked& baked, const FontMatch& latin, const FontMatch& cjk, float px, const ImWchar* latinRanges,
                     const ImWchar* cjkRanges) {
        // The builder and its flags must be set before Build, which does the rasterising.
        baked.atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
        baked.atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
        ImFontConfig config;
        config.FontNo = latin.index;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        baked.font = baked.atlas.AddFontFromFileTTF(latin.file.c_str(), px, &config, latinRanges);
        ImFontConfig merge;
        // Merging adds to the font added just before, so the Latin face has to come first. A
        // character that both faces have keeps its Latin glyph.
        merge.MergeMode = true;
        merge.FontNo = cjk.index;
        merge.OversampleH = 1;
        merge.PixelSnapH = true;
        baked.atlas.AddFontFromFileTTF(cjk.file.c_str(), px, &merge, cjkRanges);
        ASSERT_TRUE(baked.atlas.Build());
        baked.atlas.GetTexDataAsAlpha8(&baked.pixels, &baked.width, &baked.height);
    }
};

TEST_F(GlyphCacheTest, RasterisesWhatTheBakeDidForLatinAndCjkAtBothSizes) {
    const auto latin = FontLocator::Find("DejaVu Sans");
    const auto cjk = FontLocator::Find("WenQuanYi Micro Hei");
    ASSERT_TRUE(latin && cjk);
    // ImGui keeps pointers to the ranges instead of copying them, so they are declared outside the
    // loop and outlive each atlas. The closing 0 ends a list.
    const ImWchar latinRanges[] = {0x0020, 0x00FF, 0x0400, 0x045F, 0};
    const ImWchar cjkRanges[] = {0x3000, 0x30FF, 0x4E00, 0x9FAF, 0xFF00, 0xFFEF, 0};
    // Each character lies in one of the ranges above, or the bake would have no glyph to compare
    // with. The space stands for glyphs that have an advance but no pixels.
    const std::vector<unsigned int> sample = {'K', 'g', '1', '.', ' ', 0xE9 /* é */, 0x0416 /* Ж */,
                                              0x6536 /* 收 */, 0x53D6 /* 取 */, 0xFF01 /* ！ */, 0x3002 /* 。 */};
    for (int px : {26, 52}) {
        Baked baked;
        Bake(baked, *latin, *cjk, static_cast<float>(px), latinRanges, cjkRanges);
        ASSERT_NE(baked.font, nullptr);
        MemorySink sink;
        GlyphPages pages(sink);
        auto latinCache = GlyphCache::Open(latin->file, latin->index, {{px}}, pages);
        ASSERT_TRUE(latinCache);
        EXPECT_FLOAT_EQ(latinCache->Baseline(0), baked.font->Ascent) << px;
        // The CJK cache is given the Latin baseline, as the merged bake sets both faces on one
        // line. With its own baseline, y0 and y1 could differ from the bake's.
        auto cjkCache = GlyphCache::Open(cjk->file, cjk->index, {{px, latinCache->Baseline(0)}}, pages);
        ASSERT_TRUE(cjkCache);
        for (unsigned int c : sample) {
            // The lookup without fallback gives null for a character that wasn't baked, instead of
            // a substitute glyph that would make the comparison meaningless.
            const ImFontGlyph* want = baked.font->FindGlyphNoFallback(static_cast<ImWchar>(c));
            ASSERT_NE(want, nullptr) << c;
            const GlyphCache::Glyph* got = latinCache->Find(0, c);
            // Latin is asked first and CJK only when it has nothing, the same precedence as in the
            // merged font.
            if (!got) got = cjkCache->Find(0, c);
            ASSERT_NE(got, nullptr) << c;
            EXPECT_FLOAT_EQ(got->advance, want->AdvanceX) << px << " U+" << std::hex << c;
            EXPECT_FLOAT_EQ(got->x0, want->X0) << px << " U+" << std::hex << c;
            EXPECT_FLOAT_EQ(got->y0, want->Y0) << px << " U+" << std::hex << c;
            EXPECT_FLOAT_EQ(got->x1, want->X1) << px << " U+" << std::hex << c;
            EXPECT_FLOAT_EQ(got->y1, want->Y1) << px << " U+" << std::hex << c;
            ASSERT_EQ(got->visible, want->Visible != 0) << c;
            if (!got->visible) continue;
            // The same coverage, texel for texel.
            const int w = static_cast<int>(want->X1 - want->X0), h = static_cast<int>(want->Y1 - want->Y0);
            // Turns texture coordinates back into whole texels. Adding 0.5 before truncating
            // absorbs float error, so 9.9999 becomes 10 and not 9.
            const int bx = static_cast<int>(want->U0 * static_cast<float>(baked.width) + 0.5f);
            const int by = static_cast<int>(want->V0 * static_cast<float>(baked.height) + 0.5f);
            // `pages` was made without a side, so its coordinates are fractions of the default
            // one.
            const int gx = static_cast<int>(got->u0 * GlyphPages::kDefaultPageSide + 0.5f);
            const int gy = static_cast<int>(got->v0 * GlyphPages::kDefaultPageSide + 0.5f);
            // Mismatches are counted, so a wrong glyph gives one failure with a total instead of
            // one for each texel.
            int differing = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differing += baked.pixels[(by + y) * baked.width + bx + x] != sink.At(got->page, gx + x, gy + y);
            EXPECT_EQ(differing, 0) << px << " U+" << std::hex << c;
            // The border around it reads as empty.
            EXPECT_EQ(sink.At(got->page, gx - 1, gy - 1), 0);
            EXPECT_EQ(sink.At(got->page, gx + w, gy + h), 0);
        }
    }
}

TEST_F(GlyphCacheTest, RasterisesEachGlyphOnceAndRemembersWhatTheFaceLacks) {
    const auto cjk = FontLocator::Find("WenQuanYi Micro Hei");
    ASSERT_TRUE(cjk);
    MemorySink sink;
    GlyphPages pages(sink);
    // Size index 0 is 26 px and index 1 is 52 px; Find takes the index, not the pixels.
    auto cache = GlyphCache::Open(cjk->file, cjk->index, {{26}, {52}}, pages);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GlyphCount(), 0u);
    EXPECT_EQ(pages.PageCount(), 0) << "no page before a glyph needs one";
    const GlyphCache::Glyph* first = cache->Find(0, 0x6536);
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the stored glyph was returned; the block count below confirms
    // that nothing was uploaded again.
    EXPECT_EQ(cache->Find(0, 0x6536), first);
    EXPECT_NE(cache->Find(1, 0x6536), first) << "each size has its own glyph";
    EXPECT_EQ(sink.blocks.size(), 2u);
    EXPECT_EQ(cache->Find(0, 0x1F600), nullptr); // an emoji the face lacks
    EXPECT_EQ(cache->Find(0, 0x1F600), nullptr);
    EXPECT_FALSE(cache->Has(0x1F600));
    EXPECT_TRUE(cache->Has(0x6536));
    EXPECT_EQ(cache->Find(2, 0x6536), nullptr) << "no third size";
    // Neither the missing character, asked for twice, nor the size out of range caused an upload.
    EXPECT_EQ(sink.blocks.size(), 2u);
    EXPECT_FALSE(GlyphCache::Open("/nonexistent/font.ttf", 0, {{26}}, pages));
}

} // namespace
} // namespace Engine
