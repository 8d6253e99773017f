#pragma once

#include "platform/audio/AudioService.h"

#include <string>
#include <vector>

namespace Engine {

// Plays nothing and remembers everything, so tests can assert on what the
// game asked to hear.
class HeadlessAudio final : public AudioService {
public:
    enum class Kind { Music, StopMusic, MusicVolume, Effect, EffectsVolume };
    struct Event {
        Kind kind;
        std::string resourcePath; // empty for stops and volumes
        float volume = 0.0f;
        bool loop = false;
    };

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;
    void SetEffectsVolume(float volume) override;

    const std::vector<Event>& events() const { return mEvents; }
    // Resource paths of the effects played, in order.
    std::vector<std::string> EffectsPlayed() const;
    const std::string& currentMusic() const { return mMusic; }
    bool musicPlaying() const { return !mMusic.empty(); }
    float musicVolume() const { return mMusicVolume; }
    float effectsVolume() const { return mEffectsVolume; }
    void Clear();

private:
    std::vector<Event> mEvents;
    std::string mMusic;
    float mMusicVolume = 1.0f;
    float mEffectsVolume = 1.0f;
};

} // namespace Engine
