#include "platform/Random.h"

namespace Engine {

void Random::InitState(uint32_t seed) {
    sSeed = seed;
    sEngine.seed(seed);
}

float Random::value() {
    // 24 bits give every float in [0, 1] the same spacing.
    return static_cast<float>(sEngine() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(sEngine);
}

} // namespace Engine
