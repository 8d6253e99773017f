#include "GlStage.h"

#include "backend/ui/IconTextures.h"
#include "backend/ui/UiDrawListPainter.h"
#include "platform/ResourceStore.h"
#include "platform/ui/UiDrawList.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace Engine {
namespace {

class UiDrawListPainterTest : public GlStageTest {
protected:
    void SetUp() override {
        GlStageTest::SetUp();
        mDir = std::filesystem::temp_directory_path() / ("kiln_painter_icons_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir / "icons");
        // A white disc: the element's colour alone decides what shows.
        std::ofstream(mDir / "icons" / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><circle cx="8" cy="8" r="8" fill="#fff"/></svg>)";
        mSaved = ResourceStore::Instance().Roots();
        ResourceStore::Instance().SetRoots({mDir});
    }
    void TearDown() override {
        ResourceStore::Instance().SetRoots(mSaved);
        std::filesystem::remove_all(mDir);
    }

    static UiDrawCmd Picture(std::string sprite, UiRect rect, glm::vec4 colour) {
        UiDrawCmd cmd;
        cmd.rect = rect;
        cmd.sprite = std::move(sprite);
        cmd.colour = colour;
        return cmd;
    }

    static std::array<uint8_t, 3> Rgb(const FrameImage& image, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }

private:
    std::filesystem::path mDir;
    std::vector<std::filesystem::path> mSaved;
};

TEST_F(UiDrawListPainterTest, PicturesAreDrawnTintedAndMissingOnesNotAtAll) {
    IconTextures icons([](const FrameImage& image) { return sRenderer->CreateTexture(image); },
                       [](uint32_t texture) { sRenderer->DestroyTexture(texture); });
    UiDrawList list;
    list.Add(Picture("Kiln/Icons/disc", {100, 100, 120, 120}, {1.0f, 0.0f, 0.0f, 1.0f}));
    list.Add(Picture("Kiln/Icons/nowhere", {300, 100, 120, 120}, {0.0f, 0.0f, 1.0f, 1.0f}));
    const FrameImage frame = Draw([&](Painter2D& painter) {
        UiDrawListPainter(painter, [&](const std::string& path, glm::vec2 px) { return icons.Texture(path, px); })
            .Draw(list);
    });
    // The disc's centre in its tint, its corner (outside the disc) and the
    // missing picture's place left as the white page.
    EXPECT_EQ(Rgb(frame, 160, 160), (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(Rgb(frame, 103, 103), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(Rgb(frame, 360, 160), (std::array<uint8_t, 3>{255, 255, 255}));
    // Rasterised at the drawn size's step, once.
    EXPECT_EQ(icons.TextureCount(), 1u);
}

TEST_F(UiDrawListPainterTest, ElementsOutsideTheClipAreNeitherLookedUpNorDrawn) {
    UiDrawList list;
    // Above the screen (a floor's panel far from the camera), beside it,
    // and one reaching onto the screen from its left edge.
    list.Add(Picture("above", {100, -400, 120, 120}, {1, 0, 0, 1}));
    list.Add(Picture("beside", {5000, 100, 120, 120}, {1, 0, 0, 1}));
    list.Add(Picture("edge", {-60, 300, 120, 120}, {1, 0, 0, 1}));
    // Inside a clip, one picture within it and one past its right side.
    UiDrawCmd clip;
    clip.kind = UiDrawKind::PushClip;
    clip.rect = {200, 500, 100, 100};
    list.Add(clip);
    list.Add(Picture("clipped in", {220, 520, 40, 40}, {1, 0, 0, 1}));
    list.Add(Picture("clipped out", {320, 520, 40, 40}, {1, 0, 0, 1}));
    UiDrawCmd pop;
    pop.kind = UiDrawKind::PopClip;
    list.Add(pop);
    // A code-drawn square under the clip's right side, after the clip ends.
    UiDrawCmd square;
    square.rect = {330, 520, 40, 40};
    square.colour = {0, 0, 1, 1};
    list.Add(square);

    std::vector<std::string> asked;
    const FrameImage frame = Draw([&](Painter2D& painter) {
        UiDrawListPainter(painter, [&](const std::string& path, glm::vec2) {
            asked.push_back(path);
            return 0u;
        }).Draw(list);
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"edge", "clipped in"}));
    // The clip no longer holds once popped.
    EXPECT_EQ(Rgb(frame, 350, 540), (std::array<uint8_t, 3>{0, 0, 255}));
}

} // namespace
} // namespace Engine
