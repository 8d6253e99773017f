#include "backend/audio/DeferredAudio.h"

#include "backend/audio/MixerAudio.h"
#include "platform/Log.h"

#include <SDL.h>

#include <chrono>
#include <system_error>

namespace Engine {

namespace {

std::unique_ptr<AudioService> OpenMixer() {
    std::string error;
    std::unique_ptr<AudioService> mixer = MixerAudio::Create(&error);
    if (!mixer) Log::Warning("Audio: the game runs silent ({})", error);
    return mixer;
}

} // namespace

DeferredAudio::DeferredAudio(Opener open) : mOpen(open ? std::move(open) : Opener(OpenMixer)) {}

DeferredAudio::~DeferredAudio() {
    // The device goes on this thread, after its opening is over.
    if (mOpening.valid()) mOpening.wait();
}

AudioService* DeferredAudio::Request() {
    if (!mStarted) {
        mStarted = true;
        try {
            mOpening = std::async(std::launch::async, [open = mOpen] {
                std::unique_ptr<AudioService> device = open();
                // SDL keeps state of its own (its error text) for every thread
                // that calls it and frees it only for threads it started.
                SDL_TLSCleanup();
                return device;
            });
        } catch (const std::system_error&) {
            // No thread to spare: it opens now, in turn.
            Adopt(mOpen());
        }
    }
    Poll();
    return mDevice.get();
}

void DeferredAudio::Poll() {
    if (!mOpening.valid() || mOpening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Adopt(mOpening.get());
}

bool DeferredAudio::Wait() {
    if (mOpening.valid()) Adopt(mOpening.get());
    return mDevice != nullptr;
}

void DeferredAudio::Adopt(std::unique_ptr<AudioService> device) {
    mDevice = std::move(device);
    if (!mDevice) return;
    if (mEffectsVolumeSet) mDevice->SetEffectsVolume(mEffectsVolume);
    if (mMusic) mDevice->PlayMusic(*mMusic, mMusicLoop, mMusicVolume);
    else if (mMusicVolumeSet) mDevice->SetMusicVolume(mMusicVolume);
    mMusic = nullptr;
    const auto now = std::chrono::steady_clock::now();
    for (const PendingEffect& effect : mEffects)
        if (now - effect.asked <= kEffectFreshness) mDevice->PlayEffect(*effect.clip, effect.volume);
    mEffects.clear();
}

void DeferredAudio::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    if (AudioService* device = Request()) return device->PlayMusic(clip, loop, volume);
    mMusic = &clip;
    mMusicLoop = loop;
    mMusicVolume = volume;
    mMusicVolumeSet = true;
}

void DeferredAudio::StopMusic() {
    if (AudioService* device = Request()) return device->StopMusic();
    mMusic = nullptr;
}

void DeferredAudio::SetMusicVolume(float volume) {
    if (AudioService* device = Request()) return device->SetMusicVolume(volume);
    mMusicVolume = volume;
    mMusicVolumeSet = true;
}

void DeferredAudio::PlayEffect(const AudioClip& clip, float volume) {
    if (AudioService* device = Request()) return device->PlayEffect(clip, volume);
    // As many as the mixer could sound at once; more would be dropped there.
    if (mEffects.size() < static_cast<size_t>(MixerAudio::kChannels))
        mEffects.push_back({&clip, volume, std::chrono::steady_clock::now()});
}

void DeferredAudio::SetEffectsVolume(float volume) {
    if (AudioService* device = Request()) return device->SetEffectsVolume(volume);
    mEffectsVolume = volume;
    mEffectsVolumeSet = true;
}

} // namespace Engine
