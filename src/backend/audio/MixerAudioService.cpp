/*
 * Turns clips into file paths for the player and brings volumes into 0..1. Music loudness is the
 * product of the setting and the track's own volume, so either can change without losing the
 * other.
 */
#include "backend/audio/MixerAudioService.h"

#include "backend/audio/AudioPlayer.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The NaN test comes first because std::clamp would let NaN through.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

} // namespace

MixerAudioService::MixerAudioService(AudioPlayer& player) : mPlayer(player) {}

void MixerAudioService::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    mTrackVolume = Clamp01(volume);
    ApplyMusicVolume();
    // The service restarts the same clip; the player would keep it going.
    mPlayer.StopMusic();
    mPlayer.PlayMusic(clip.file().string(), loop);
}

void MixerAudioService::StopMusic() { mPlayer.StopMusic(); }

void MixerAudioService::SetMusicVolume(float volume) {
    mMusicVolume = Clamp01(volume);
    ApplyMusicVolume();
}

// A setting of 0.5 and a track at 0.8 reach the player as 0.4.
void MixerAudioService::ApplyMusicVolume() { mPlayer.MusicVolume(mMusicVolume * mTrackVolume); }

void MixerAudioService::PlayEffect(const AudioClip& clip, float volume) {
    mPlayer.PlayEffect(clip.file().string(), Clamp01(volume));
}

void MixerAudioService::SetEffectsVolume(float volume) { mPlayer.EffectVolume(Clamp01(volume)); }

} // namespace Engine
