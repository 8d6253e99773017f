/*
 * Plays clips through a real MixerAudio on SDL's dummy driver and checks what it reports about
 * itself, since nothing can be heard. The fixture writes a short WAV file, loads it as a clip and
 * opens the mixer anew for each test, so the count of started effects begins at zero. Clips come
 * from a file, from bytes in memory and from a file that holds no sound.
 */
#include "backend/audio/MixerAudio.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace Engine {
namespace {

// A tenth of a second of 440 Hz, 16-bit mono PCM.
void WriteTone(const std::filesystem::path& path) {
    const uint32_t rate = 22050;
    // 22050 / 10 gives 2205 samples of two bytes, so the data chunk holds 4410 bytes.
    const uint32_t samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    // The numbers go out in the byte order of the host, which is WAV's own order on little-endian
    // machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 4410 of
    // data make 4446.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes per second
    // (44100), bytes per sample frame and bits per sample.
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
        dir = std::filesystem::temp_directory_path() / ("kiln_mixer_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WriteTone(dir / "tone.wav");
        std::string error;
        tone = AudioClip::FromFile(dir / "tone.wav", "Kiln/Sound/Tone", &error);
        // A failed ASSERT in SetUp skips the test body, so the tests can use tone and audio
        // without checking them. TearDown still runs.
        ASSERT_TRUE(tone) << error;
        audio = MixerAudio::Create(&error);
        ASSERT_TRUE(audio) << "SDL_AUDIODRIVER=dummy should always open: " << error;
    }
    void TearDown() override {
        // The mixer goes first, while the clip and the file it may be playing from still exist.
        audio.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::shared_ptr<const AudioClip> tone;
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, PlaysMusicAndOverlappingEffects) {
    audio->PlayMusic(*tone, true, 0.6f);
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "Kiln/Sound/Tone");
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    audio->PlayMusic(*tone, true, 0.6f); // the same clip restarts
    EXPECT_TRUE(audio->MusicPlaying());
    // More effects than channels: the extra ones are dropped, nothing fails.
    for (int i = 0; i < MixerAudio::kChannels + 4; ++i) audio->PlayEffect(*tone, 1.0f);
    // The music is still playing here, so it takes none of the effect channels. The count relies
    // on the tone outlasting the loop, or a channel would free up for another effect.
    EXPECT_EQ(audio->EffectsStarted(), MixerAudio::kChannels);
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_TRUE(audio->CurrentMusic().empty());
}

TEST_F(MixerAudioTest, ClipsWithoutAFilePlayFromTheirSamples) {
    std::ifstream in(dir / "tone.wav", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto memory = AudioClip::FromWavBytes(bytes, "Kiln/Sound/Generated", &error);
    ASSERT_TRUE(memory) << error;
    ASSERT_TRUE(memory->file().empty());
    audio->PlayEffect(*memory, 1.0f);
    EXPECT_EQ(audio->EffectsStarted(), 1);
    audio->PlayMusic(*memory, false, 1.0f);
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "Kiln/Sound/Generated");
}

TEST_F(MixerAudioTest, UndecodableClipsFailWithOneLogLineAndKeepTheMusic) {
    std::ofstream(dir / "broken.ogg") << "not a sound";
    const auto broken = AudioClip::FromFile(dir / "broken.ogg", "Kiln/Sound/Broken");
    // Loading succeeds even for this text, so the failure comes only when the clip is played.
    ASSERT_TRUE(broken);
    audio->PlayMusic(*tone, true, 1.0f);
    LogCapture log;
    audio->PlayEffect(*broken, 1.0f);
    audio->PlayEffect(*broken, 1.0f);
    EXPECT_EQ(audio->EffectsStarted(), 0);
    // Two failed plays, one line: the second attempt stays silent. The count is taken before the
    // broken clip is tried as music.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("Kiln/Sound/Broken") != std::string::npos; }),
              1);
    audio->PlayMusic(*broken, true, 1.0f);
    // The failed switch leaves the current track alone.
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "Kiln/Sound/Tone");
}

TEST_F(MixerAudioTest, VolumesAreClampedToTheUnitRange) {
    const struct {
        float in;
        // NaN ends up as silence; an ordinary clamp by comparisons could let it through.
        float out;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio->SetMusicVolume(c.in);
        audio->SetEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(audio->EffectsVolume(), c.out) << c.in;
    }
    // The last case above has also left the effects volume at 0.
    audio->PlayEffect(*tone, 0.0f); // muted: not played, not an error
    EXPECT_EQ(audio->EffectsStarted(), 0);
}

} // namespace
} // namespace Engine
