#include "GlStage.h"

#include "backend/render/RenderQueue.h"
#include "backend/ui/GlyphCache.h"
#include "backend/ui/UiPictureCache.h"

#include <algorithm>
#include <cstdlib>
#include <string>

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

// The largest difference of any channel between two frames of one size.
int LargestDifference(const FrameImage& a, const FrameImage& b) {
    if (a.width != b.width || a.height != b.height) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

// What a group draws: panels, a picture-less circle, a clip and text, over
// a page that is not plain (so a wrong blend of a copy would show).
struct Panel {
    std::string text = "Collect 12.5K";
    glm::vec4 colour{0.9f, 0.45f, 0.2f, 0.85f};
    glm::vec2 at{60.3f, 120.0f};
    glm::vec2 size{250.0f, 90.0f};
};

void PaintPanels(Painter2D& painter, const Panel& panel) {
    painter.FillVerticalGradient({0, 0}, {540, 960}, {0.2f, 0.5f, 0.8f, 1.0f}, {0.9f, 0.8f, 0.3f, 1.0f});
    painter.BeginGroup(1);
    painter.FillRoundedRect(panel.at, panel.at + panel.size, panel.colour, 18.0f);
    painter.FillCircle(panel.at + glm::vec2(30.0f, 45.0f), 20.0f, {1.0f, 1.0f, 1.0f, 0.6f});
    TextStyle style{30.0f, {0.1f, 0.1f, 0.1f, 1.0f}, TextAlign::Left, TextVAlign::Middle, false};
    painter.Text(panel.text, panel.at + glm::vec2(60.0f, 45.0f), style);
    painter.BeginGroup(2);
    painter.PushClip({300, 300}, {400, 350});
    painter.FillRoundedRect({280, 280}, {420, 420}, {0.1f, 0.6f, 0.3f, 0.7f}, 30.0f);
    painter.PopClip();
    painter.BeginGroup(0);
}

class UiPictureTest : public GlStageTest {
protected:
    void TearDown() override { sUi->PictureCache().SetEnabled(true); }
    static FrameImage DrawPanels(const Panel& panel) {
        return Draw([&](Painter2D& painter) { PaintPanels(painter, panel); });
    }
    static FrameImage DirectFrame(const Panel& panel) {
        sUi->PictureCache().SetEnabled(false);
        FrameImage image = DrawPanels(panel);
        sUi->PictureCache().SetEnabled(true);
        return image;
    }
};

TEST_F(UiPictureTest, FramesCopiedFromKeptPicturesMatchFramesDrawnDirectly) {
    const Panel panel;
    const FrameImage direct = DirectFrame(panel);
    UiPictureCache& cache = sUi->PictureCache();
    const uint64_t copiedBefore = cache.Composed();
    for (int frame = 0; frame < 4; ++frame) {
        const FrameImage image = DrawPanels(panel);
        // Eight bits per step either way: at most a level of rounding.
        EXPECT_LE(LargestDifference(image, direct), 1) << "frame " << frame;
    }
    EXPECT_GE(cache.Composed() - copiedBefore, 4u) << "the kept pictures were never used";
    EXPECT_EQ(cache.KeptPictures(), 2u);
    // Once kept, the frame is the background's fill and one copy for both
    // pictures side by side in the list.
    const uint64_t drawsBefore = sUi->DrawCalls();
    const FrameImage kept = DrawPanels(panel);
    EXPECT_LE(LargestDifference(kept, direct), 1);
    EXPECT_EQ(sUi->DrawCalls() - drawsBefore, 2u);
}

TEST_F(UiPictureTest, AChangeToAKeptGroupShowsAtOnce) {
    struct Change {
        const char* what;
        Panel panel;
    };
    Panel text, colour, position, size;
    text.text = "Collect 12.6K";
    colour.colour.g = 0.55f;
    position.at.x += 1.0f;
    size.size.y += 4.0f;
    const Change changes[] = {{"text", text}, {"colour", colour}, {"position", position}, {"size", size}};
    UiPictureCache& cache = sUi->PictureCache();
    for (const Change& change : changes) {
        const FrameImage expected = DirectFrame(change.panel);
        ASSERT_GT(LargestDifference(expected, DirectFrame(Panel{})), 8) << change.what << " changes nothing";
        for (int frame = 0; frame < 3; ++frame) DrawPanels(Panel{});
        const uint64_t redraws = cache.Redraws();
        EXPECT_LE(LargestDifference(DrawPanels(change.panel), expected), 1) << change.what;
        // Drawn directly while it changes, then kept again.
        EXPECT_EQ(cache.Redraws(), redraws) << change.what;
        EXPECT_LE(LargestDifference(DrawPanels(change.panel), expected), 1) << change.what;
        EXPECT_EQ(cache.Redraws(), redraws + 1) << change.what;
    }
}

} // namespace
} // namespace Engine
