#include "GlStage.h"

#include "backend/render/RenderQueue.h"
#include "backend/ui/GlyphCache.h"

namespace Engine {
namespace {

// The horizontal extent of pixels darker than the white page in a row band.
struct InkSpan {
    int minX = 1 << 30;
    int maxX = -1;
    int count = 0;
};

InkSpan InkIn(const FrameImage& image, int y0, int y1) {
    InkSpan span;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
            if (image.rgba[i] < 128) {
                span.minX = std::min(span.minX, x);
                span.maxX = std::max(span.maxX, x);
                ++span.count;
            }
        }
    return span;
}

class UiLayerTest : public GlStageTest {};

TEST_F(UiLayerTest, FontsCoverLatinAndChineseText) {
    EXPECT_FALSE(sUi->LatinFontFile().empty());
    EXPECT_FALSE(sUi->CjkFontFile().empty());
    EXPECT_TRUE(sUi->HasGlyphs("Collect 12.5K \xC3\xA9"));
    EXPECT_TRUE(sUi->HasGlyphs("欢迎回来"));
    EXPECT_FALSE(sUi->HasGlyphs("\xF0\x9F\x98\x80")); // an emoji the fonts lack
}

TEST_F(UiLayerTest, TextLandsWhereItsAlignmentSays) {
    const float anchorX = 270.0f;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        float width = 0.0f;
        const FrameImage image = Draw([&](Painter2D& painter) {
            TextStyle style{40.0f, {0, 0, 0, 1}, align, TextVAlign::Middle, false};
            width = painter.MeasureText("Kiln 42", style.size).x;
            painter.Text("Kiln 42", {anchorX, 400.0f}, style);
        });
        const InkSpan ink = InkIn(image, 360, 440);
        ASSERT_GT(ink.count, 50) << "no text drawn";
        ASSERT_GT(width, 60.0f);
        const float left = align == TextAlign::Left ? anchorX : align == TextAlign::Center ? anchorX - width / 2 : anchorX - width;
        EXPECT_NEAR(static_cast<float>(ink.minX), left, 6.0f) << static_cast<int>(align);
        EXPECT_NEAR(static_cast<float>(ink.maxX), left + width, 6.0f) << static_cast<int>(align);
        // Nothing outside the vertical band around the anchor.
        EXPECT_EQ(InkIn(image, 0, 340).count, 0);
    }
}

TEST_F(UiLayerTest, ChineseTextDrawsTheFirstFrameItShowsWithOnlyItsGlyphsRasterised) {
    ASSERT_NE(sUi->CjkGlyphs(), nullptr);
    const size_t before = sUi->CjkGlyphs()->GlyphCount();
    // Characters no other test draws, at a size of each bake.
    const std::string text = "\xE7\xA0\x96\xE7\xAA\x91"; // 砖窑
    for (float size : {30.0f, 60.0f}) {
        float width = 0.0f;
        const FrameImage image = Draw([&](Painter2D& painter) {
            TextStyle style{size, {0, 0, 0, 1}, TextAlign::Left, TextVAlign::Top, false};
            width = painter.MeasureText(text, size).x;
            painter.Text(text, {100.0f, 300.0f}, style);
        });
        const InkSpan ink = InkIn(image, 300, 300 + static_cast<int>(size));
        EXPECT_GT(ink.count, 40) << size;
        // Two square glyphs (their real height fills the size, so they are a
        // little narrower), drawn where measured.
        EXPECT_NEAR(width, 1.7f * size, size * 0.2f);
        EXPECT_NEAR(static_cast<float>(ink.minX), 100.0f, 6.0f);
        EXPECT_NEAR(static_cast<float>(ink.maxX), 100.0f + width, 6.0f);
    }
    // Two characters at two bake sizes, and nothing else.
    EXPECT_EQ(sUi->CjkGlyphs()->GlyphCount(), before + 4);
    EXPECT_EQ(sUi->GlyphPageCount(), 1) << "a few glyphs fit below the atlas";
}

TEST_F(UiLayerTest, ClipsAndToleratesUnbalancedPops) {
    const FrameImage image = Draw([](Painter2D& painter) {
        painter.PopClip(); // nothing pushed: ignored
        painter.PushClip({100, 100}, {200, 200});
        painter.FillRect({0, 0}, {540, 960}, {0, 0, 0, 1});
        painter.PopClip();
        painter.PopClip();
        painter.ImageFilled(0, {0, 0}, {10, 10}, 0.5f); // no texture: nothing
    });
    EXPECT_EQ(InkIn(image, 0, 100).count, 0);
    const InkSpan inside = InkIn(image, 100, 200);
    EXPECT_EQ(inside.minX, 100);
    EXPECT_EQ(inside.maxX, 199);
}

} // namespace
} // namespace Engine
