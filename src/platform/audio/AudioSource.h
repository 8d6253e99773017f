#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Engine {

class AudioClip;

// A scene object's voice on the audio service: the music source plays its
// clip on the music channel, an effects source plays one-shots that overlap.
class AudioSource : public Component {
public:
    enum class Channel { Music, Effects };

    Channel channel = Channel::Effects;
    bool loop = false;
    std::shared_ptr<const AudioClip> clip;

    float volume() const { return mVolume; }
    void volume(float value);

    // Plays the clip from the start (music channel: replacing what plays).
    void Play();
    void Stop();
    // Plays once on the effects channel, over whatever already plays.
    void PlayOneShot(const AudioClip& oneShot);

private:
    float mVolume = 1.0f;
};

} // namespace Engine
