/*
 * Routes a source's calls to the audio service by channel, looking the service up at each call so
 * that a later Set takes effect.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"

namespace Engine {

void AudioSource::volume(float value) {
    mVolume = value;
    // Sets the volume of the service's whole channel, not of this source alone.
    if (channel == Channel::Music) AudioService::Current().SetMusicVolume(value);
    else AudioService::Current().SetEffectsVolume(value);
}

void AudioSource::Play() {
    if (!clip) return;
    if (channel == Channel::Music) AudioService::Current().PlayMusic(*clip, loop, mVolume);
    else AudioService::Current().PlayEffect(*clip, mVolume);
}

void AudioSource::Stop() {
    // On the effects channel this does nothing.
    if (channel == Channel::Music) AudioService::Current().StopMusic();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) { AudioService::Current().PlayEffect(oneShot, mVolume); }

} // namespace Engine
