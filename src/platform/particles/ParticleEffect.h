#pragma once

#include "platform/particles/ParticleBurst.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

// A burst effect on a scene object (a floor's flash, a product's smoke).
// Play emits at the object's world position; the particles then live in
// world space, so a moving product leaves its smoke behind. Ages on scaled
// frame time. The backend draws AllLive().
class ParticleEffect final : public Component {
public:
    ParticleBurst burst;
    bool playOnEnable = false;

    void Play();
    void Stop(bool clear = true) { burst.Stop(clear); }
    bool IsAlive() const { return burst.IsAlive(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static const std::vector<ParticleEffect*>& AllLive();
};

} // namespace Engine
