#include "platform/particles/ParticleEffect.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<ParticleEffect*>& Live() {
    static std::vector<ParticleEffect*> live;
    return live;
}

} // namespace

const std::vector<ParticleEffect*>& ParticleEffect::AllLive() { return Live(); }

void ParticleEffect::Play() {
    burst.Play(transform()->position());
    WakeUpdate();
}

void ParticleEffect::OnEnable() {
    Live().push_back(this);
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    // A disabled effect vanishes with its object, as a pooled object must
    // not come back with last use's sparks.
    burst.Stop(true);
    std::erase(Live(), this);
}

void ParticleEffect::Update() {
    burst.Update(Time::deltaTime());
    // Most effects wait for their next play far longer than their sparks live.
    if (!burst.IsAlive()) SleepUpdate();
}

} // namespace Engine
