#pragma once

namespace Engine {

class AudioClip;

// Where sound goes: one music channel (a looping track) and overlapping
// one-shot effects. The desktop backend implements it over its mixer; the
// headless game and the tests use HeadlessAudio. Clips are valid for the
// rest of the run (the resource cache keeps them).
class AudioService {
public:
    virtual ~AudioService() = default;

    // Replaces what plays, or restarts it when it is the same clip.
    virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
    virtual void SetEffectsVolume(float volume) = 0;

    // The service in use: the one set, else a process-wide headless one.
    static AudioService& Current();
    // Not owned; null goes back to the headless default.
    static void Set(AudioService* service);
};

} // namespace Engine
