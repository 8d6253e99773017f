#pragma once

#include "platform/audio/AudioService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;
struct SDL_RWops;

namespace Engine {

struct MixerLibrary;

// The engine's audio service over SDL2_mixer (loaded on first use, see
// MixerLibrary). Clips play from their file, or from their decoded samples
// when they have no file. Effects are decoded once and kept per clip. With
// SDL_AUDIODRIVER=dummy it runs without a sound card.
class MixerAudio final : public AudioService {
public:
    static constexpr int kChannels = 16;

    // Nothing, with the reason in *error (also logged), when no audio device
    // can be opened; the game then keeps the headless service and runs silent.
    static std::unique_ptr<MixerAudio> Create(std::string* error = nullptr);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;
    void SetEffectsVolume(float volume) override;

    // Resource path of the track playing, empty when none.
    const std::string& CurrentMusic() const { return mMusicKey; }
    bool MusicPlaying() const;
    float MusicVolume() const { return mMusicVolume; }
    float EffectsVolume() const { return mEffectsVolume; }
    // Effects started so far (those that found a free channel).
    int EffectsStarted() const { return mEffectsStarted; }

private:
    explicit MixerAudio(const MixerLibrary& mix) : mMix(mix) {}
    Mix_Chunk* Effect(const AudioClip& clip);

    const MixerLibrary& mMix;
    _Mix_Music* mMusic = nullptr;
    SDL_RWops* mMusicStream = nullptr;
    std::string mMusicKey;
    // A music clip without a file plays from these bytes; the mixer reads
    // them while it plays.
    std::vector<uint8_t> mMusicBytes;
    std::unordered_map<std::string, Mix_Chunk*> mEffects;
    // Clips that failed once; a sound played every frame must not flood the log.
    std::unordered_set<std::string> mFailed;
    float mMusicVolume = 1.0f;
    float mEffectsVolume = 1.0f;
    int mEffectsStarted = 0;
};

} // namespace Engine
