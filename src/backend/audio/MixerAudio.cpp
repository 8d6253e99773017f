#include "backend/audio/MixerAudio.h"

#include "backend/audio/MixerLibrary.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int MixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

// The clip's decoded samples as a WAV file in memory, for clips that have no
// file of their own.
std::vector<uint8_t> WavBytes(const AudioClip& clip) {
    const auto& samples = clip.samples();
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const auto channels = static_cast<uint16_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.sampleRate());
    std::vector<uint8_t> out;
    auto put = [&out](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    auto u32 = [&put](uint32_t v) { put(&v, 4); };
    auto u16 = [&put](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    put("data", 4);
    u32(dataBytes);
    put(samples.data(), dataBytes);
    return out;
}

bool HasSamples(const AudioClip& clip) {
    return !clip.samples().empty() && clip.channels() > 0 && clip.sampleRate() > 0;
}

// The clip's file, or its samples as WAV bytes kept alive in `bytes`, as a
// stream for SDL_mixer; nothing when the clip has neither or the file
// cannot be opened.
SDL_RWops* OpenClip(const AudioClip& clip, std::vector<uint8_t>& bytes) {
    if (!clip.file().empty()) return SDL_RWFromFile(clip.file().string().c_str(), "rb");
    if (!HasSamples(clip)) return nullptr;
    bytes = WavBytes(clip);
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

const char* LoadError(const AudioClip& clip) {
    return clip.file().empty() && !HasSamples(clip) ? "the clip has neither file nor samples" : Mix_GetError();
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::Create(std::string* error) {
    auto fail = [error](const std::string& message) {
        Log::Error("{}", message);
        if (error) *error = message;
        return nullptr;
    };
    std::string why;
    const MixerLibrary* mix = MixerLibrary::Get(&why);
    if (!mix) return fail("Audio: " + why);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("Audio: SDL audio init failed: ") + SDL_GetError());
    mix->init(MIX_INIT_OGG);
    if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string message = std::string("Audio: cannot open the audio device: ") + Mix_GetError();
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(message);
    }
    mix->allocateChannels(kChannels);
    std::unique_ptr<MixerAudio> audio(new MixerAudio(*mix));
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: SDL_mixer on driver {}", driver ? driver : "none");
    return audio;
}

MixerAudio::~MixerAudio() {
    mMix.haltChannel(-1);
    StopMusic();
    for (auto& [key, chunk] : mEffects) mMix.freeChunk(chunk);
    mMix.closeAudio();
    mMix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    mMusicVolume = ClampVolume(volume);
    mMix.volumeMusic(MixerVolume(mMusicVolume));
    const int loops = loop ? -1 : 1;
    // The same clip again restarts it without decoding it again.
    if (mMusic && clip.resourcePath() == mMusicKey) {
        mMix.haltMusic();
        if (mMix.playMusic(mMusic, loops) != 0) Log::Error("Audio: cannot play music '{}': {}", mMusicKey, Mix_GetError());
        return;
    }
    std::vector<uint8_t> bytes;
    // We own the stream: SDL_mixer leaks it when no decoder accepts the data.
    SDL_RWops* stream = OpenClip(clip, bytes);
    Mix_Music* music = stream ? mMix.loadMusicRw(stream, 0) : nullptr;
    if (!music && stream) SDL_RWclose(stream);
    if (!music) {
        // What plays now keeps playing.
        Log::Error("Audio: cannot play music '{}': {}", clip.resourcePath(), LoadError(clip));
        return;
    }
    StopMusic();
    mMusic = music;
    mMusicStream = stream;
    mMusicKey = clip.resourcePath();
    mMusicBytes = std::move(bytes);
    if (mMix.playMusic(mMusic, loops) != 0) {
        Log::Error("Audio: cannot play music '{}': {}", mMusicKey, Mix_GetError());
        StopMusic();
    }
}

void MixerAudio::StopMusic() {
    mMix.haltMusic();
    if (mMusic) mMix.freeMusic(mMusic);
    if (mMusicStream) SDL_RWclose(mMusicStream);
    mMusic = nullptr;
    mMusicStream = nullptr;
    mMusicKey.clear();
    mMusicBytes.clear();
}

void MixerAudio::SetMusicVolume(float volume) {
    mMusicVolume = ClampVolume(volume);
    mMix.volumeMusic(MixerVolume(mMusicVolume));
}

bool MixerAudio::MusicPlaying() const { return mMusic && mMix.playingMusic(); }

Mix_Chunk* MixerAudio::Effect(const AudioClip& clip) {
    const std::string& key = clip.resourcePath();
    if (auto found = mEffects.find(key); found != mEffects.end()) return found->second;
    if (mFailed.count(key)) return nullptr;
    // A chunk is decoded whole into the device format, so the stream (and
    // the bytes) can go at once. We close it ourselves: SDL_mixer leaks it on
    // some failures.
    std::vector<uint8_t> bytes;
    SDL_RWops* stream = OpenClip(clip, bytes);
    Mix_Chunk* chunk = stream ? mMix.loadWavRw(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        Log::Error("Audio: cannot load effect '{}': {}", key, LoadError(clip));
        mFailed.insert(key);
        return nullptr;
    }
    mEffects.emplace(key, chunk);
    return chunk;
}

void MixerAudio::PlayEffect(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Effect(clip);
    if (!chunk) return;
    const float level = ClampVolume(volume);
    if (level <= 0.0f) return; // muted: nothing to hear
    const int channel = mMix.playChannel(-1, chunk, 0);
    // Every channel busy: the new effect is dropped, the sounding ones go on.
    if (channel < 0) {
        Log::Debug("Audio: no free channel for '{}'", clip.resourcePath());
        return;
    }
    // The level lives on the channel, never on the chunk shared by every play.
    mMix.volume(channel, MixerVolume(level));
    ++mEffectsStarted;
}

void MixerAudio::SetEffectsVolume(float volume) {
    mEffectsVolume = ClampVolume(volume);
    // Effects already sounding follow the setting at once.
    mMix.volume(-1, MixerVolume(mEffectsVolume));
}

} // namespace Engine
