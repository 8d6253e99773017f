/*
 * Runs SoundMgr against a headless audio backend that records what would be heard. The fixture
 * writes two silent WAV files to a temporary folder, points the resource store at it and installs
 * the backend before it asks for the manager. Tests then alternate calls on the manager with
 * Frame, since its sources appear on the first frame and its cooldown follows game time.
 */
#include "framework/sound/SoundMgr.h"

#include "../../platform/scene/SceneTestSupport.h"
#include "platform/ResourceStore.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/templates/ResourceCache.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Engine::HeadlessAudio;
using Tallow::SoundMgr;
using ::testing::ElementsAre;

namespace {

// Writes a silent mono file of 16-bit PCM. A sample takes two bytes, so 800 samples give 1600 data
// bytes and a RIFF size of 1636. The length is samples over rate: 800 at 8000 Hz last 0.1 s.
void WriteWav(const fs::path& file, uint32_t rate, uint32_t samples) {
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian; shifting the bytes out gives that order on any host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v)); out.put(static_cast<char>(v >> 8)); };
    out.write("RIFF", 4); u32(36 + samples * 2); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

} // namespace

class SoundMgrTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The process id keeps test processes that run at the same time out of one another's
        // folder.
        root = fs::temp_directory_path() / ("kiln_sound_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sound");
        WriteWav(root / "Sound" / "coin.wav", 8000, 800);
        WriteWav(root / "Sound" / "music.wav", 8000, 16000);
        saved = Engine::ResourceStore::Instance().Roots();
        Engine::ResourceStore::Instance().SetRoots({root});
        // Cleared so that a clip cached under the same path by an earlier test is not used here.
        Engine::ResourceCache::Instance().Clear();
        Engine::AudioService::Set(&audio);
        mgr = SoundMgr::Instance();
    }
    void TearDown() override {
        // The service was given a pointer to a member of this fixture, so it is detached while
        // that member still exists.
        Engine::AudioService::Set(nullptr);
        Engine::ResourceStore::Instance().SetRoots(saved);
        Engine::ResourceCache::Instance().Clear();
        fs::remove_all(root);
        SceneFixture::TearDown();
    }

    fs::path root;
    std::vector<fs::path> saved;
    HeadlessAudio audio;
    SoundMgr* mgr = nullptr;
};

// The launcher asks for the music in the frame that creates the manager:
// it starts with the sources on the first frame. An effect that early is
// simply missed.
TEST_F(SoundMgrTest, FirstFrameMakesTheSourcesAndStartsTheMusicAskedForBefore) {
    mgr->PlaySound("Kiln/Sound/coin");
    mgr->PlayMusic("Kiln/Sound/music");
    EXPECT_TRUE(audio.events().empty());
    Frame();
    ASSERT_NE(mgr->gameObject()->FindChild("musicBg"), nullptr);
    ASSERT_NE(mgr->gameObject()->FindChild("soundGo"), nullptr);
    EXPECT_EQ(mgr->bgSource->gameObject()->name(), "musicBg");
    EXPECT_TRUE(mgr->bgSource->loop);
    EXPECT_EQ(audio.currentMusic(), "Kiln/Sound/music");
    EXPECT_TRUE(audio.EffectsPlayed().empty());

    mgr->PlayMusic("Kiln/Sound/music");
    EXPECT_EQ(audio.currentMusic(), "Kiln/Sound/music");
    EXPECT_TRUE(audio.events().back().loop);
    // 16000 samples at 8000 Hz.
    EXPECT_FLOAT_EQ(mgr->GetMusicLength(), 2.0f);
    mgr->PlayMusic("Kiln/Sound/none"); // no clip: nothing changes
    EXPECT_EQ(audio.currentMusic(), "Kiln/Sound/music");

    // With true as the second argument the volume is 0 whatever the first says; false applies the
    // 0.7.
    mgr->SetMusicVol(0.7f, true);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    mgr->SetMusicVol(0.7f, false);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.7f);
    mgr->SetSoundVo(0.3f, false);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.3f);
}

TEST_F(SoundMgrTest, MusicStoppedBeforeTheFirstFrameDoesNotStart) {
    mgr->PlayMusic("Kiln/Sound/music");
    mgr->StopMusic(); // the music switch turned off meanwhile
    Frame();
    EXPECT_TRUE(audio.currentMusic().empty());
}

TEST_F(SoundMgrTest, CooldownOnGameTimeStandsStillAtTimeScaleZero) {
    // 0.0625 is a power of two, so the frame times add up without rounding error. The refused call
    // must not restart the wait: the third comes only 0.0625 s after it, but 0.125 s after the
    // sound that played.
    Frame(0.0625f);
    const std::string coin = "Kiln/Sound/coin";
    mgr->PlaySound(coin);
    Frame(0.0625f);
    mgr->PlaySound(coin); // 0.0625 s later: refused, record kept
    Frame(0.0625f);
    mgr->PlaySound(coin); // 0.125 s after the first: plays
    EXPECT_THAT(audio.EffectsPlayed(), ElementsAre(coin, coin));

    Engine::Time::timeScale(0.0f);
    // These frames add up to 1.875 s, far beyond the cooldown, yet at time scale zero none of it
    // counts.
    for (int i = 0; i < 30; ++i) {
        Frame(0.0625f);
        mgr->PlaySound(coin);
    }
    EXPECT_EQ(audio.EffectsPlayed().size(), 2u);
    Engine::Time::timeScale(1.0f);
    Frame(0.125f);
    mgr->PlaySound(coin);
    EXPECT_EQ(audio.EffectsPlayed().size(), 3u);

    // A missing clip still takes its turn in the record, silently.
    mgr->PlaySound("Kiln/Sound/none");
    EXPECT_EQ(mgr->playRecord.count("Kiln/Sound/none"), 1u);
    // Zero selects the default cooldown of 0.1 s, while a positive value such as 0.5 is taken as
    // given.
    mgr->Init(0.0f);
    EXPECT_FLOAT_EQ(mgr->playCD, 0.1f);
    mgr->Init(0.5f);
    EXPECT_FLOAT_EQ(mgr->playCD, 0.5f);
}
