#pragma once

#include "platform/audio/AudioService.h"

namespace Engine {

class AudioPlayer;

// The engine's audio service over the desktop mixer: clips are played from
// the files the resource store found for them. The service's volumes are
// the settings' (music on/off, effects on/off); each call's own volume
// scales on top.
class MixerAudioService final : public AudioService {
public:
    explicit MixerAudioService(AudioPlayer& player);

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;
    void SetEffectsVolume(float volume) override;

private:
    void ApplyMusicVolume();

    AudioPlayer& mPlayer;
    float mMusicVolume = 1.0f;   // the service's setting
    float mTrackVolume = 1.0f;   // the playing track's own
};

} // namespace Engine
