#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Engine {

struct ParticleSettings {
    int burstCount = 20;
    int maxParticles = 256; // a replay while the last burst lives adds to it
    float lifetimeMinSecs = 0.5f;
    float lifetimeMaxSecs = 1.0f;
    float speedMin = 1.0f; // units per second
    float speedMax = 3.0f;
    float emitRadius = 0.0f; // particles start inside this sphere
    glm::vec3 gravity{0.0f, 0.0f, 0.0f}; // units per second squared
    float drag = 0.0f; // fraction of velocity lost per second
    float startSize = 0.2f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool fadeOut = true; // alpha falls to 0 over each particle's life
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float ageSecs = 0.0f;
    float lifetimeSecs = 1.0f;
    float size = 0.0f;
    glm::vec4 color{1.0f};
};

// One burst effect: Play emits a batch at a point, Update ages and moves the
// particles and drops the dead. Random draws come from the shared generator,
// so a headless run with a fixed seed shows the same burst every time.
class ParticleBurst {
public:
    ParticleSettings settings;

    void Play(glm::vec3 origin);
    // Without clear, the living particles play out; with it they vanish.
    void Stop(bool clear = true);
    void Update(float deltaSecs);

    bool IsAlive() const { return !mParticles.empty(); }
    const std::vector<Particle>& Particles() const { return mParticles; }
    int PlayCount() const { return mPlayCount; }

private:
    std::vector<Particle> mParticles;
    int mPlayCount = 0;
};

} // namespace Engine
