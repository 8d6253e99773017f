#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one shared random generator of the process. Game code draws from it and
// nothing else, so a run is reproducible for a given seed.
class Random {
public:
    static void InitState(uint32_t seed);
    static uint32_t Seed() { return sSeed; }

    // Uniform in [0, 1].
    static float value();
    // Float in [min, max]; int in [min, max) like the engine convention.
    static float Range(float min, float max);
    static int Range(int min, int max);

    static std::mt19937& Generator() { return sEngine; }

private:
    static inline uint32_t sSeed = 0;
    static inline std::mt19937 sEngine{0};
};

} // namespace Engine
