#pragma once

#include "framework/singleton/KySceneSingleton.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
class AudioSource;
} // namespace Engine

namespace Tallow {

// Plays music and sound effects through the engine's audio service. Its two
// sources are made on its first frame; requests before that play nothing.
class SoundMgr : public KySceneSingleton<SoundMgr> {
public:
    Engine::AudioSource* soundSource = nullptr;
    Engine::AudioSource* bgSource = nullptr;
    // Game time (seconds, following the time scale) of the last accepted
    // request per sound name; never cleared.
    std::unordered_map<std::string, float> playRecord;
    // Seconds between two plays of the same sound.
    float playCD = 0.1f;
    // Music asked for before Start made the sources; played by Start.
    std::string pendingMusic;

    void Start() override;

    void PlayMusic(std::string_view _name);
    void StopMusic();
    void PlaySound(std::string_view _name);
    // Seconds; 0 without a music clip.
    float GetMusicLength() const;
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);
    // 0 keeps the current cooldown.
    void Init(float cd);
};

} // namespace Tallow
