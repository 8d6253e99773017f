/*
 * Turns SVG pictures into textures at stepped sizes, with callbacks that only record what would be
 * made or destroyed. Each test gets a temporary resource root holding one good and one broken
 * picture, and its log lines about icons are collected. Texture requests pass through the size
 * steps, a budget per frame and a store of pixels on disk, while EndFrame renews the budget and
 * ages out sizes no longer drawn. The resource roots, the log and the disk cache are shared by the
 * whole process, so the fixture puts back the roots and removes its log sink.
 */
#include "backend/ui/IconTextures.h"

#include "backend/render/DiskCache.h"
#include "backend/render/FrameImage.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace Engine {
namespace {

// Textures are counted, not made: the cache is tested without a GL context.
class IconTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        mDir = std::filesystem::temp_directory_path() / ("kiln_icon_textures_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir / "icons");
        std::ofstream(mDir / "icons" / "dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="4" fill="#fc0"/></svg>)";
        // Cut off inside an attribute: the file is found, but it can't be parsed.
        std::ofstream(mDir / "icons" / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8";
        // Kept pixels go to this test's folder (the cache's folder is read on
        // its first use, which is in this process's first test).
        ::setenv("KILN_CACHE_DIR", (mDir / "cache").c_str(), 1);
        mSaved = ResourceStore::Instance().Roots();
        ResourceStore::Instance().SetRoots({mDir});
        mSink = Log::AddSink([this](LogLevel, std::string_view line) {
            if (line.find("Icons:") != std::string_view::npos) mLogged.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures `this`, so it must be gone before the fixture is destroyed.
        Log::RemoveSink(mSink);
        ResourceStore::Instance().SetRoots(mSaved);
        std::filesystem::remove_all(mDir);
    }

    // The callbacks write to this fixture's lists, so the cache must not outlive the test.
    // Destroying the cache also reports its remaining textures to `destroyed`.
    IconTextures Make() {
        return IconTextures(
            [this](const FrameImage& image) {
                made.push_back({image.width, image.height});
                // Counting after the push makes the first id 1, which leaves 0 free to mean no
                // texture.
                return static_cast<uint32_t>(made.size());
            },
            [this](uint32_t texture) { destroyed.push_back(texture); });
    }

    std::vector<glm::ivec2> made;
    std::vector<uint32_t> destroyed;
    std::vector<std::string> mLogged;
    std::filesystem::path mDir;

private:
    std::vector<std::filesystem::path> mSaved;
    int mSink = 0;
};

TEST_F(IconTexturesTest, SizesRoundUpToAFewStepsPerOctave) {
    struct Case {
        float px;
        int step;
    };
    // From 64 to 128 the steps are 16 apart, so 65 gives 80 and 100 gives 112; above 128 they are
    // 32 apart, so 129 gives 160. Sizes of zero or less give 0, and huge ones stop at the maximum.
    const Case cases[] = {{0.0f, 0}, {-3.0f, 0}, {1.0f, 8}, {8.0f, 8}, {9.0f, 16}, {64.0f, 64}, {65.0f, 80},
                          {100.0f, 112}, {128.0f, 128}, {129.0f, 160}, {5000.0f, IconTextures::kMaxSidePx}};
    for (const Case& c : cases) EXPECT_EQ(IconTextures::StepPx(c.px), c.step) << c.px;
}

TEST_F(IconTexturesTest, OneTexturePerPictureAndDrawnSize) {
    IconTextures icons = Make();
    EXPECT_TRUE(icons.IsSvg("Kiln/Icons/dot"));
    // 60 rounds up to the step 64, and so do both sides of 63.5 x 58 below, which therefore share
    // this texture. 120 lies above 112 and goes to 128.
    const uint32_t a = icons.Texture("Kiln/Icons/dot", {60.0f, 60.0f});
    ASSERT_NE(a, 0u);
    // Within the same step.
    EXPECT_EQ(icons.Texture("Kiln/Icons/dot", {63.5f, 58.0f}), a);
    const uint32_t b = icons.Texture("Kiln/Icons/dot", {120.0f, 120.0f});
    EXPECT_NE(b, a);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], glm::ivec2(64, 64));
    EXPECT_EQ(made[1], glm::ivec2(128, 128));
    EXPECT_EQ(icons.TextureCount(), 2u);
    EXPECT_TRUE(mLogged.empty());
}

TEST_F(IconTexturesTest, MissingAndBrokenPicturesGiveNothingAndAreLoggedOnce) {
    IconTextures icons = Make();
    EXPECT_FALSE(icons.IsSvg("Kiln/Icons/nowhere"));
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(icons.Texture("Kiln/Icons/nowhere", {64.0f, 64.0f}), 0u);
        EXPECT_EQ(icons.Texture("Kiln/Icons/broken", {64.0f, 64.0f}), 0u);
        EXPECT_EQ(icons.Texture("Kiln/Icons/broken", {200.0f, 200.0f}), 0u);
        icons.EndFrame();
    }
    // IsSvg is true for a picture that can't be drawn, so it doesn't promise a texture.
    EXPECT_TRUE(icons.IsSvg("Kiln/Icons/broken"));
    EXPECT_TRUE(made.empty());
    // Ten failed requests for the broken picture, in two sizes over five frames, leave one line.
    // The missing picture leaves none.
    ASSERT_EQ(mLogged.size(), 1u);
    EXPECT_NE(mLogged[0].find("broken.svg"), std::string::npos) << mLogged[0];
}

TEST_F(IconTexturesTest, AFrameRasterisesAFewSizesAndLendsTheNearestForTheRest) {
    IconTextures icons = Make();
    // The sizes 16, 32, 48 and so on each fall on a step of their own, so each request spends one
    // unit of the budget.
    for (int i = 0; i < IconTextures::kRasterisePerFrame; ++i)
        icons.Texture("Kiln/Icons/dot", glm::vec2(static_cast<float>(16 + 16 * i)));
    ASSERT_EQ(made.size(), static_cast<size_t>(IconTextures::kRasterisePerFrame));
    // Over budget: the largest so far (128) is the nearest to 300.
    EXPECT_EQ(icons.Texture("Kiln/Icons/dot", {300.0f, 300.0f}), static_cast<uint32_t>(made.size()));
    EXPECT_EQ(made.size(), static_cast<size_t>(IconTextures::kRasterisePerFrame));
    // Ending the frame renews the budget, so the same request is now rasterised at its own step,
    // 320 for 300 px.
    icons.EndFrame();
    EXPECT_NE(icons.Texture("Kiln/Icons/dot", {300.0f, 300.0f}), 0u);
    EXPECT_EQ(made.back(), glm::ivec2(320, 320));
}

TEST_F(IconTexturesTest, SizesNoLongerDrawnAreLetGo) {
    {
        // The inner scope destroys the cache before the last check, which counts the textures
        // released by its destructor.
        IconTextures icons = Make();
        const uint32_t small = icons.Texture("Kiln/Icons/dot", {32.0f, 32.0f});
        const uint32_t kept = icons.Texture("Kiln/Icons/dot", {64.0f, 64.0f});
        // After a resize only the larger size is drawn.
        for (uint64_t f = 0; f < 2 * IconTextures::kKeepFrames; ++f) {
            EXPECT_EQ(icons.Texture("Kiln/Icons/dot", {64.0f, 64.0f}), kept);
            icons.EndFrame();
        }
        // The small size was asked for once, before the loop, and is released exactly once; the
        // size drawn each frame keeps its id throughout.
        EXPECT_EQ(destroyed, std::vector<uint32_t>{small});
        EXPECT_EQ(icons.TextureCount(), 1u);
    }
    // The rest go with the cache.
    EXPECT_EQ(destroyed.size(), 2u);
}

TEST_F(IconTexturesTest, PixelsAreKeptForTheNextStartAndDrawnAnewWhenThePictureChanges) {
    namespace fs = std::filesystem;
    const fs::path kept = mDir / "cache" / "icons";
    // The shared cache takes its folder once per process. If something else used it first, the
    // files wouldn't be where this test looks.
    if (DiskCache::Icons().Directory() != kept) GTEST_SKIP() << "the cache's folder was set by an earlier test of this process";
    std::vector<FrameImage> images;
    // Each call builds a new IconTextures, as a new start of the program would, so only the files
    // on disk carry over from one call to the next.
    auto start = [&] {
        IconTextures icons([&](const FrameImage& image) {
            images.push_back(image);
            return static_cast<uint32_t>(images.size());
        }, [](uint32_t) {});
        EXPECT_NE(icons.Texture("Kiln/Icons/dot", {60.0f, 60.0f}), 0u);
    };
    start();
    ASSERT_EQ(images.size(), 1u);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kept)) files.push_back(entry.path());
    // Just one file is expected because TearDown deletes the whole folder, taking along what
    // earlier tests stored.
    ASSERT_EQ(files.size(), 1u);
    const DiskCache cache(kept);
    // The file's name without its extension is the entry's key in hexadecimal.
    const uint64_t key = std::strtoull(files[0].stem().c_str(), nullptr, 16);
    auto entry = cache.Load(key);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->bytes, images[0].rgba);

    // Marked pixels show that the next start takes them instead of drawing.
    std::fill(entry->bytes.begin(), entry->bytes.end(), uint8_t{0x11});
    ASSERT_TRUE(cache.Store(key, *entry));
    start();
    // Pixels from disk still pass through the create callback, so the count rises even though
    // nothing is drawn.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].width, 64);
    EXPECT_EQ(images[1].rgba, entry->bytes);

    // The picture edited: drawn from its new text, the old pixels unused.
    std::ofstream(mDir / "icons" / "dot.svg", std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#0c0"/></svg>)";
    start();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_NE(images[2].rgba, entry->bytes);
    // Byte 1 is the green of the top left pixel. The rectangle fills the whole view box, so that
    // corner is fully covered, and #0c0 is short for #00cc00.
    EXPECT_EQ(images[2].rgba[1], 0xCC) << "the new picture's green";
}

} // namespace
} // namespace Engine
