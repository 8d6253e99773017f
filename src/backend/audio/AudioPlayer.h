#pragma once

#include <string>

namespace Engine {

// What the game asks of audio: one looping music track and overlapping
// effects, by file path, with separate volumes in 0..1. Held here until the
// engine's own audio service interface replaces it.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Starts (or switches to) a track, looping unless asked not to; false,
    // with a log line, when the file cannot be played. The same track already
    // playing keeps going.
    virtual bool PlayMusic(const std::string& path, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    // Fire and forget; effects overlap up to the mixer's channel count.
    // `volume` (0..1) scales this one effect on top of EffectVolume.
    virtual bool PlayEffect(const std::string& path, float volume = 1.0f) = 0;
    virtual void StopAll() = 0;

    virtual float MusicVolume() const = 0;
    virtual void MusicVolume(float volume) = 0;
    virtual float EffectVolume() const = 0;
    virtual void EffectVolume(float volume) = 0;
};

} // namespace Engine
