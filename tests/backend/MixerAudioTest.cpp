#include "backend/audio/MixerAudio.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

namespace Engine {
namespace {

// A tenth of a second of 440 Hz, 16-bit mono PCM.
void WriteTone(const std::filesystem::path& path) {
    const uint32_t rate = 22050;
    const uint32_t samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate))));
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs tests in parallel processes: each gets its own folder.
        dir = std::filesystem::temp_directory_path() /
              ("kiln_mixer_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        tone = (dir / "tone.wav").string();
        WriteTone(tone);
        std::string error;
        audio = MixerAudio::Create(&error);
        ASSERT_TRUE(audio) << "SDL_AUDIODRIVER=dummy should always open: " << error;
    }
    void TearDown() override {
        audio.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string tone;
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, PlaysLoopingMusicAndEffectsFromFiles) {
    EXPECT_TRUE(audio->PlayMusic(tone));
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), tone);
    EXPECT_TRUE(audio->PlayMusic(tone)); // same track: keeps playing
    for (int i = 0; i < MixerAudio::kChannels + 4; ++i) EXPECT_TRUE(audio->PlayEffect(tone));
    audio->StopAll();
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_TRUE(audio->CurrentMusic().empty());
}

TEST_F(MixerAudioTest, MissingFilesFailWithOneLogLineEach) {
    LogCapture log;
    const std::string missing = (dir / "missing.wav").string();
    EXPECT_FALSE(audio->PlayEffect(missing));
    EXPECT_FALSE(audio->PlayEffect(missing));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const std::string& line) { return line.find(missing) != std::string::npos; }),
              1);
    EXPECT_TRUE(audio->PlayMusic(tone));
    EXPECT_FALSE(audio->PlayMusic(missing));
    // The failed switch leaves the current track alone.
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), tone);
}

TEST_F(MixerAudioTest, VolumesAreClampedToTheUnitRange) {
    const struct {
        float in;
        float out;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio->MusicVolume(c.in);
        audio->EffectVolume(c.in);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(audio->EffectVolume(), c.out) << c.in;
    }
    audio->EffectVolume(0.0f);
    EXPECT_TRUE(audio->PlayEffect(tone)); // muted is not a failure
}

} // namespace
} // namespace Engine
