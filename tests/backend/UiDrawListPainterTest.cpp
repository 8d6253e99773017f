#include "GlStage.h"

#include "backend/ui/IconTextures.h"
#include "backend/ui/UiDrawListPainter.h"
#include "platform/ResourceStore.h"
#include "platform/ui/UiDrawList.h"

#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace
} // namespace Engine
