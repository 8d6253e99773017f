/*
 * Plays one looping music track and overlapping one-shot effects through two audio sources that
 * Start creates. Before Start, a music request is stored and replayed, while effects and volume
 * changes have no source to reach and are dropped. Clips are fetched by name from the resource
 * cache.
 */
#include "framework/sound/SoundMgr.h"

#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/templates/ResourceCache.h"

#include <utility>

namespace Tallow {

void SoundMgr::Start() {
    Engine::Scene& scene = *gameObject()->scene();
    Engine::GameObject* music = scene.CreateObject("musicBg", gameObject());
    Engine::GameObject* sound = scene.CreateObject("soundGo", gameObject());
    bgSource = music->AddComponent<Engine::AudioSource>();
    bgSource->channel = Engine::AudioSource::Channel::Music;
    bgSource->loop = true;
    soundSource = sound->AddComponent<Engine::AudioSource>();
    soundSource->channel = Engine::AudioSource::Channel::Effects;
    // The game asks for its music in the same frame that creates this
    // manager, before the sources exist; that request must not be lost.
    if (!pendingMusic.empty()) PlayMusic(std::exchange(pendingMusic, std::string()));
}

void SoundMgr::PlayMusic(std::string_view _name) {
    if (!bgSource) {
        // A later early request overwrites this one, so Start plays just the last name asked for.
        pendingMusic = _name;
        return;
    }
    auto clip = Engine::ResourceCache::Instance().Audio(_name);
    if (!clip) return;
    bgSource->clip = clip;
    bgSource->Play();
}

void SoundMgr::StopMusic() {
    // Also cancels a request still waiting for Start, which would otherwise begin music that was
    // already stopped.
    pendingMusic.clear();
    if (bgSource) bgSource->Stop();
}

void SoundMgr::PlaySound(std::string_view _name) {
    const float now = Engine::Time::time();
    auto it = playRecord.find(std::string(_name));
    if (it != playRecord.end()) {
        // With playCD 0.1 and a play at 1.00, a request at 1.06 is dropped and one at 1.12 plays,
        // because the gap counts from 1.00.
        if (now - it->second < playCD) return; // the recorded time is not renewed
        it->second = now;
    } else {
        playRecord.emplace(std::string(_name), now);
    }
    auto clip = Engine::ResourceCache::Instance().Audio(_name);
    // The time is already recorded here, so a request without a clip or source still starts the
    // cooldown.
    if (!clip || !soundSource) return;
    soundSource->PlayOneShot(*clip);
}

float SoundMgr::GetMusicLength() const { return bgSource && bgSource->clip ? bgSource->clip->length() : 0.0f; }

void SoundMgr::SetMusicVol(float vol, bool close) {
    if (bgSource) bgSource->volume(close ? 0.0f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (soundSource) soundSource->volume(close ? 0.0f : vol);
}

void SoundMgr::Init(float cd) {
    if (cd != 0.0f) playCD = cd;
}

} // namespace Tallow
