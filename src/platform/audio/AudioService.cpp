/*
 * Holds the process-wide choice of audio service and implements the headless one, which logs each
 * call as an event and tracks the current music and volumes. Current falls back to a single
 * HeadlessAudio when none is set, so callers need no null check.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/HeadlessAudio.h"

namespace Engine {

namespace {
AudioService* sCurrent = nullptr;
} // namespace

AudioService& AudioService::Current() {
    if (sCurrent) return *sCurrent;
    static HeadlessAudio fallback;
    return fallback;
}

void AudioService::Set(AudioService* service) { sCurrent = service; }

void HeadlessAudio::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    mMusic = clip.resourcePath();
    // A track's volume also becomes the music volume, without a MusicVolume event.
    mMusicVolume = volume;
    mEvents.push_back({Kind::Music, clip.resourcePath(), volume, loop});
}

void HeadlessAudio::StopMusic() {
    // An empty name is what makes musicPlaying false; the volume stays.
    mMusic.clear();
    mEvents.push_back({Kind::StopMusic, {}, 0.0f, false});
}

void HeadlessAudio::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    mEvents.push_back({Kind::MusicVolume, {}, volume, false});
}

void HeadlessAudio::PlayEffect(const AudioClip& clip, float volume) {
    // The volume is recorded as given, not scaled by mEffectsVolume.
    mEvents.push_back({Kind::Effect, clip.resourcePath(), volume, false});
}

void HeadlessAudio::SetEffectsVolume(float volume) {
    mEffectsVolume = volume;
    mEvents.push_back({Kind::EffectsVolume, {}, volume, false});
}

std::vector<std::string> HeadlessAudio::EffectsPlayed() const {
    std::vector<std::string> out;
    for (const auto& e : mEvents)
        if (e.kind == Kind::Effect) out.push_back(e.resourcePath);
    return out;
}

void HeadlessAudio::Clear() {
    mEvents.clear();
    mMusic.clear();
    mMusicVolume = 1.0f;
    mEffectsVolume = 1.0f;
}

} // namespace Engine
