/*
 * Simulates short-lived particles in one list: Play appends a batch, Update integrates motion,
 * derives size and color from age, then removes the expired. Settings are read live, so changing
 * gravity, drag, sizes or colors also affects particles already flying.
 */
#include "platform/particles/ParticleBurst.h"

#include "platform/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

glm::vec3 RandomDirection() {
    for (int i = 0; i < 16; ++i) {
        glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        float len2 = glm::dot(v, v);
        if (len2 > 1e-4f && len2 <= 1.0f) return v / std::sqrt(len2);
    }
    return glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

void ParticleBurst::Play(glm::vec3 origin) {
    ++mPlayCount;
    // With a cap of 256 and 250 alive, a burst of 20 emits 6. Room goes negative if the cap is
    // lowered below the living count.
    int room = std::max(settings.maxParticles, 0) - static_cast<int>(mParticles.size());
    int count = std::min(std::max(settings.burstCount, 0), std::max(room, 0));
    // The floor keeps Update from dividing age by zero.
    float lifeMin = std::max(settings.lifetimeMinSecs, 1e-3f);
    float lifeMax = std::max(settings.lifetimeMaxSecs, lifeMin);
    for (int i = 0; i < count; ++i) {
        Particle p;
        glm::vec3 dir = RandomDirection();
        // The cube root fills the sphere evenly: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the volume.
        p.position = origin + dir * (settings.emitRadius * std::cbrt(Random::value()));
        p.velocity = dir * Random::Range(settings.speedMin, settings.speedMax);
        p.lifetimeSecs = Random::Range(lifeMin, lifeMax);
        p.size = settings.startSize;
        p.color = settings.startColor;
        mParticles.push_back(p);
    }
}

void ParticleBurst::Stop(bool clear) {
    if (clear) mParticles.clear();
}

void ParticleBurst::Update(float deltaSecs) {
    // Written negated so that NaN is rejected too.
    if (!(deltaSecs > 0.0f)) return;
    // Without the floor, a drag of 5 over 0.3 s would give -0.5 and reverse the velocity.
    float keep = std::max(0.0f, 1.0f - settings.drag * deltaSecs);
    for (Particle& p : mParticles) {
        p.ageSecs += deltaSecs;
        p.velocity = (p.velocity + settings.gravity * deltaSecs) * keep;
        p.position += p.velocity * deltaSecs;
        float f = std::clamp(p.ageSecs / p.lifetimeSecs, 0.0f, 1.0f);
        p.size = settings.startSize + (settings.endSize - settings.startSize) * f;
        p.color = settings.startColor + (settings.endColor - settings.startColor) * f;
        if (settings.fadeOut) p.color.a *= 1.0f - f;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.ageSecs >= p.lifetimeSecs; });
}

} // namespace Engine
