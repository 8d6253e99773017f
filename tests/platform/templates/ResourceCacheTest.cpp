/*
 * Checks that ResourceCache loads sounds, images, texts and templates by path, and that AudioClip
 * refuses damaged WAV data. The fixture points the shared ResourceStore at a temporary directory,
 * and the tests write small files there before asking the cache for them. Store and cache are both
 * process-wide, so SetUp and TearDown switch the roots and clear the cache as a pair. The WAV
 * bytes come from a helper whose output the second test then damages at known offsets.
 */
#include "platform/templates/ResourceCache.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/templates/ImageResource.h"
#include "platform/templates/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV of the given sample count.
std::vector<uint8_t> Wav(uint32_t rate, uint32_t samples) {
    // The lambdas append little-endian numbers and four-letter tags in file order. The RIFF size
    // leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data header
    // make 36, plus 2 bytes per sample.
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    tag("data"); u32(samples * 2);
    // Sample i holds the value i, so a test can tell which sample it is reading.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(i));
    return b;
}

} // namespace

class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kiln_cache_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sound");
        fs::create_directories(root / "Tex");
        saved = Engine::ResourceStore::Instance().Roots();
        Engine::ResourceStore::Instance().SetRoots({root});
        // Entries loaded under other roots could otherwise answer for the same path.
        Engine::ResourceCache::Instance().Clear();
    }
    void TearDown() override {
        // Roots go back first and the cache is emptied after that, so nothing loaded from the
        // temporary directory stays behind once it is deleted.
        Engine::ResourceStore::Instance().SetRoots(saved);
        Engine::ResourceCache::Instance().Clear();
        fs::remove_all(root);
    }
    void Write(const fs::path& rel, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root / rel, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path root;
    std::vector<fs::path> saved;
};

TEST_F(ResourceCacheTest, LoadsEachKindOnceAndGivesNullForMissing) {
    auto& cache = Engine::ResourceCache::Instance();
    Write("Sound/coin.wav", Wav(22050, 11025));
    // The bytes stop after the IHDR fields, with no pixel data, so the width and height checked
    // below can only come from the header.
    const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                           0, 0, 1, 0, 0, 0, 0, 64, 8, 6, 0, 0, 0};
    Write("Tex/bg.png", std::vector<uint8_t>(std::begin(png), std::end(png)));
    std::ofstream(root / "notes.txt") << "hello";
    std::ofstream(root / "Obj.json") << R"({"name": "Obj"})";

    auto clip = cache.Audio("Kiln/Sound/coin");
    ASSERT_NE(clip, nullptr);
    // 11025 samples at 22050 per second last half a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples()[3], 3);
    // The same pointer comes back, so the lookup ignores case and the file was not loaded a second
    // time.
    EXPECT_EQ(cache.Audio("kiln/sound/COIN"), clip);

    auto image = cache.Image("Tex/bg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 256);
    EXPECT_EQ(image->height(), 64);

    auto text = cache.Text("notes");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "hello");
    EXPECT_EQ(cache.Text("notes"), text);
    auto tpl = cache.Template("Obj");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(cache.Template("obj"), tpl);

    Engine::LogCapture log;
    EXPECT_EQ(cache.Audio("Sound/none"), nullptr);
    EXPECT_TRUE(log.Lines().empty()); // a missing clip is silent
}

TEST_F(ResourceCacheTest, BrokenWavFilesAreRefused) {
    auto good = Wav(8000, 100);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto truncated = good;
    // The header takes 44 bytes, which leaves 6 bytes of samples where the data chunk announces
    // 200.
    truncated.resize(50); // the data chunk claims more than is there
    auto noFormat = good;
    // Bytes 12 to 15 hold the "fmt " tag; under another name the chunk is no longer found as the
    // format.
    for (size_t i = 0; i < 4; ++i) noFormat.at(12 + i) = static_cast<uint8_t>("junk"[i]);
    auto hugeChunk = good;
    // Bytes 16 to 19 are the size of the fmt chunk. At the largest 32-bit value, adding it to a
    // 32-bit offset would wrap round, so the size must be checked against what is left.
    hugeChunk[16] = 0xff; hugeChunk[17] = 0xff; hugeChunk[18] = 0xff; hugeChunk[19] = 0xff;
    const std::vector<Case> cases = {{"empty", {}}, {"text", {'h', 'i'}}, {"truncated", truncated},
                                     {"no fmt chunk", noFormat}, {"huge chunk size", hugeChunk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Engine::AudioClip::FromWavBytes(c.bytes, "x", &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}
