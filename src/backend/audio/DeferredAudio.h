#pragma once

#include "platform/audio/AudioService.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An audio service whose device opens on another thread, started by the
// game's first request for sound, so loading the mixer and opening the
// device never hold up the start. Until the device is there the music asked
// for and the volumes set are remembered and handed over when it arrives, and
// so are the effects asked for meanwhile, unless they are stale by then (a
// click heard long after it was made is worse than none). When the device
// cannot be opened the game runs silent.
class DeferredAudio final : public AudioService {
public:
    // Makes the real service, on the opening thread; null when there is no
    // device (it logs why).
    using Opener = std::function<std::unique_ptr<AudioService>()>;
    // How old an effect may be when the device arrives and still be played.
    static constexpr std::chrono::milliseconds kEffectFreshness{250};

    // The mixer by default.
    explicit DeferredAudio(Opener open = {});
    ~DeferredAudio() override;
    DeferredAudio(const DeferredAudio&) = delete;
    DeferredAudio& operator=(const DeferredAudio&) = delete;

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;
    void SetEffectsVolume(float volume) override;

    // Takes the device once it has opened; called every frame so the music
    // starts even while the game asks for nothing.
    void Poll();
    // Waits until the opening started is over (nothing to wait for when none
    // was); true when a device is open.
    bool Wait();
    bool Started() const { return mStarted; }
    // The service sounds go to; null while opening, before the first request
    // and when there is no device.
    AudioService* Device() const { return mDevice.get(); }

private:
    // The open device, starting the opening on the first call.
    AudioService* Request();
    void Adopt(std::unique_ptr<AudioService> device);

    Opener mOpen;
    std::future<std::unique_ptr<AudioService>> mOpening;
    std::unique_ptr<AudioService> mDevice;
    bool mStarted = false;
    // What the device is told when it arrives. Clips live for the run.
    const AudioClip* mMusic = nullptr;
    bool mMusicLoop = false;
    float mMusicVolume = 1.0f;
    bool mMusicVolumeSet = false;
    float mEffectsVolume = 1.0f;
    bool mEffectsVolumeSet = false;
    struct PendingEffect {
        const AudioClip* clip;
        float volume;
        std::chrono::steady_clock::time_point asked;
    };
    std::vector<PendingEffect> mEffects;

};

} // namespace Engine
