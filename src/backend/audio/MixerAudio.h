#pragma once

#include "backend/audio/AudioPlayer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct _Mix_Music;
struct Mix_Chunk;

namespace Engine {

// AudioPlayer over SDL2_mixer. Effects are decoded once and kept by path.
// With SDL_AUDIODRIVER=dummy it runs without a sound card.
class MixerAudio : public AudioPlayer {
public:
    static constexpr int kChannels = 16;

    // Nothing, with the reason in *error (also logged), when no audio device
    // can be opened; the game then runs silent.
    static std::unique_ptr<MixerAudio> Create(std::string* error = nullptr);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool PlayMusic(const std::string& path, bool loop = true) override;
    void StopMusic() override;
    bool PlayEffect(const std::string& path, float volume = 1.0f) override;
    void StopAll() override;

    float MusicVolume() const override { return mMusicVolume; }
    void MusicVolume(float volume) override;
    float EffectVolume() const override { return mEffectVolume; }
    void EffectVolume(float volume) override;

    const std::string& CurrentMusic() const { return mMusicPath; }
    bool MusicPlaying() const;

private:
    MixerAudio() = default;
    Mix_Chunk* Effect(const std::string& path);

    _Mix_Music* mMusic = nullptr;
    std::string mMusicPath;
    std::unordered_map<std::string, Mix_Chunk*> mEffects;
    // Paths that failed once; a sound played every frame must not flood the log.
    std::unordered_set<std::string> mFailed;
    float mMusicVolume = 1.0f;
    float mEffectVolume = 1.0f;
};

} // namespace Engine
