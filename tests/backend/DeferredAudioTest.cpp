/*
 * Checks that sound requests made while the audio device is still opening reach it afterwards in
 * their final form. The opener waits on a gate the test controls, and the device it makes records
 * its events. Each test makes requests, opens the gate, calls Wait, and only then reads the
 * device. The requests return while the gate is shut, so the opener cannot be running on the
 * calling thread.
 */
#include "backend/audio/DeferredAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/HeadlessAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// A few samples of 16-bit mono PCM as a WAV file in memory.
std::shared_ptr<const AudioClip> Clip(const std::string& path) {
    // Built by hand as a 44-byte header and four samples. The numbers are copied in the machine's
    // own byte order, which is right for WAV on a little-endian machine.
    std::vector<uint8_t> wav;
    auto put = [&wav](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        wav.insert(wav.end(), bytes, bytes + size);
    };
    auto u32 = [&put](uint32_t v) { put(&v, 4); };
    auto u16 = [&put](uint16_t v) { put(&v, 2); };
    const int16_t samples[4] = {0, 1000, -1000, 0};
    put("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, and four samples
    // add 8, so 44 is written.
    u32(36 + sizeof(samples));
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Bytes per second: 22050 samples of 2 bytes in one channel. The next value, 2, is the size of
    // one such sample frame.
    u32(44100);
    u16(2);
    u16(16);
    put("data", 4);
    u32(sizeof(samples));
    put(samples, sizeof(samples));
    std::string error;
    auto clip = AudioClip::FromWavBytes(wav, path, &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// The device "opens" when the test lets it; what it was told is recorded.
struct GatedDevice {
    std::promise<void> gate;
    // Initialised from gate, so it has to be declared after it.
    std::shared_future<void> opened = gate.get_future().share();
    // Not owned: DeferredAudio gets the device itself, and this pointer is good only while that
    // object keeps it.
    HeadlessAudio* device = nullptr;
    bool fails = false;
    int opens = 0;

    // The opener captures this object, so each test declares the GatedDevice before the
    // DeferredAudio and it is destroyed after it.
    DeferredAudio::Opener Opener() {
        return [this]() -> std::unique_ptr<AudioService> {
            ++opens;
            opened.wait();
            // Read once the gate is open; a test that wants a failure sets the flag before its
            // first request.
            if (fails) return nullptr;
            auto made = std::make_unique<HeadlessAudio>();
            device = made.get();
            return made;
        };
    }
};

using Kind = HeadlessAudio::Kind;

TEST(DeferredAudioTest, OpensOnTheFirstRequestAndHandsOverWhatWasAskedMeanwhile) {
    auto music = Clip("Kiln/Sound/music");
    auto click = Clip("Kiln/Sound/click");
    GatedDevice gated;
    DeferredAudio audio(gated.Opener());
    audio.Poll();
    EXPECT_FALSE(audio.Started()) << "polling alone must not open a device";

    audio.SetEffectsVolume(0.5f);
    audio.PlayMusic(*music, true, 0.8f);
    audio.PlayEffect(*click, 0.7f);
    // Polling with the gate shut must return at once and hand over nothing.
    audio.Poll();
    EXPECT_TRUE(audio.Started());
    EXPECT_EQ(audio.Device(), nullptr) << "the device is still opening";

    gated.gate.set_value();
    ASSERT_TRUE(audio.Wait());
    ASSERT_EQ(audio.Device(), gated.device);
    const std::vector<HeadlessAudio::Event>& events = gated.device->events();
    // One event for each request: the volume setting comes first, so it is in force before the
    // music and the effect start.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::EffectsVolume);
    EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
    EXPECT_EQ(events[1].kind, Kind::Music);
    EXPECT_EQ(events[1].resourcePath, "Kiln/Sound/music");
    EXPECT_TRUE(events[1].loop);
    EXPECT_FLOAT_EQ(events[1].volume, 0.8f);
    EXPECT_EQ(events[2].kind, Kind::Effect);
    EXPECT_FLOAT_EQ(events[2].volume, 0.7f);

    // Once open, requests go straight through, and the device opened once.
    audio.StopMusic();
    audio.PlayEffect(*click, 1.0f);
    EXPECT_FALSE(gated.device->musicPlaying());
    // The effect held back during opening and the one played directly.
    EXPECT_EQ(gated.device->EffectsPlayed().size(), 2u);
    EXPECT_EQ(gated.opens, 1);
}

TEST(DeferredAudioTest, MusicStoppedOrRetunedWhileOpeningIsWhatTheDeviceGets) {
    auto music = Clip("Kiln/Sound/music");
    GatedDevice gated;
    DeferredAudio audio(gated.Opener());
    audio.PlayMusic(*music, true, 0.8f);
    audio.StopMusic();
    audio.SetMusicVolume(0.3f);
    gated.gate.set_value();
    ASSERT_TRUE(audio.Wait());
    EXPECT_FALSE(gated.device->musicPlaying());
    // Only the last state is handed over. The music that was started and stopped leaves no event
    // at all, not even a stop, and the new volume is the single one.
    ASSERT_EQ(gated.device->events().size(), 1u);
    EXPECT_EQ(gated.device->events()[0].kind, Kind::MusicVolume);
    EXPECT_FLOAT_EQ(gated.device->musicVolume(), 0.3f);
}

TEST(DeferredAudioTest, EffectsGoneStaleWhileOpeningAreDropped) {
    auto click = Clip("Kiln/Sound/click");
    GatedDevice gated;
    DeferredAudio audio(gated.Opener());
    audio.PlayEffect(*click, 1.0f);
    // Sleeps 50 ms past the freshness limit, so the first effect is too old by the time the gate
    // opens.
    std::this_thread::sleep_for(DeferredAudio::kEffectFreshness + std::chrono::milliseconds(50));
    audio.PlayEffect(*click, 0.4f);
    gated.gate.set_value();
    ASSERT_TRUE(audio.Wait());
    ASSERT_EQ(gated.device->events().size(), 1u);
    // The two effects differ only in volume, so 0.4 proves that the later one survived.
    EXPECT_FLOAT_EQ(gated.device->events()[0].volume, 0.4f);
}

TEST(DeferredAudioTest, WithoutADeviceTheGameRunsSilent) {
    auto music = Clip("Kiln/Sound/music");
    auto click = Clip("Kiln/Sound/click");
    GatedDevice gated;
    gated.fails = true;
    DeferredAudio audio(gated.Opener());
    audio.PlayMusic(*music, true, 1.0f);
    gated.gate.set_value();
    // An opener that returns null ends the wait with false instead of leaving it hanging.
    EXPECT_FALSE(audio.Wait());
    // Requests after the failure neither reach anything nor try again.
    audio.PlayEffect(*click, 1.0f);
    audio.SetMusicVolume(0.2f);
    audio.Poll();
    EXPECT_EQ(audio.Device(), nullptr);
    // Still the one attempt made for PlayMusic.
    EXPECT_EQ(gated.opens, 1);
}

} // namespace
} // namespace Engine
