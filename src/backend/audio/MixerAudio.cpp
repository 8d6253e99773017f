#include "backend/audio/MixerAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Engine {

namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int MixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::Create(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        const std::string message = std::string("Audio: SDL audio init failed: ") + SDL_GetError();
        Log::Error("{}", message);
        if (error) *error = message;
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string message = std::string("Audio: cannot open the audio device: ") + Mix_GetError();
        Log::Error("{}", message);
        if (error) *error = message;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: SDL_mixer on driver {}", driver ? driver : "none");
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mMusic) Mix_FreeMusic(mMusic);
    for (auto& [path, chunk] : mEffects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::PlayMusic(const std::string& path, bool loop) {
    if (mMusic && path == mMusicPath && Mix_PlayingMusic()) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Audio: cannot play music '{}': no such file", path);
        return false;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Log::Error("Audio: cannot play music '{}': {}", path, Mix_GetError());
        return false;
    }
    StopMusic();
    mMusic = music;
    mMusicPath = path;
    Mix_VolumeMusic(MixerVolume(mMusicVolume));
    if (Mix_PlayMusic(mMusic, loop ? -1 : 1) != 0) {
        Log::Error("Audio: cannot play music '{}': {}", path, Mix_GetError());
        StopMusic();
        return false;
    }
    return true;
}

void MixerAudio::StopMusic() {
    Mix_HaltMusic();
    if (mMusic) Mix_FreeMusic(mMusic);
    mMusic = nullptr;
    mMusicPath.clear();
}

bool MixerAudio::MusicPlaying() const { return mMusic && Mix_PlayingMusic(); }

Mix_Chunk* MixerAudio::Effect(const std::string& path) {
    if (auto found = mEffects.find(path); found != mEffects.end()) return found->second;
    if (mFailed.count(path)) return nullptr;
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(path, ec);
    Mix_Chunk* chunk = exists ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) {
        Log::Error("Audio: cannot load effect '{}': {}", path, exists ? Mix_GetError() : "no such file");
        mFailed.insert(path);
        return nullptr;
    }
    mEffects.emplace(path, chunk);
    return chunk;
}

bool MixerAudio::PlayEffect(const std::string& path, float volume) {
    Mix_Chunk* chunk = Effect(path);
    if (!chunk) return false;
    // Muted: nothing to hear, not a failure. The volume itself lives on the
    // channels (see EffectVolume), never on the shared chunk.
    if (mEffectVolume <= 0.0f) return true;
    // Every channel busy: the new effect is dropped, the old ones keep going.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) Log::Debug("Audio: no free channel for '{}'", path);
    else Mix_Volume(channel, MixerVolume(mEffectVolume * ClampVolume(volume)));
    return true;
}

void MixerAudio::StopAll() {
    Mix_HaltChannel(-1);
    StopMusic();
}

void MixerAudio::MusicVolume(float volume) {
    mMusicVolume = ClampVolume(volume);
    Mix_VolumeMusic(MixerVolume(mMusicVolume));
}

void MixerAudio::EffectVolume(float volume) {
    mEffectVolume = ClampVolume(volume);
    // Effects already sounding follow the setting at once.
    Mix_Volume(-1, MixerVolume(mEffectVolume));
}

} // namespace Engine
