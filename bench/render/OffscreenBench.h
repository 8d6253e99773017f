#pragma once

#include "platform/Log.h"

#include <cstdlib>
#include <sched.h>
#include <string>

namespace KilnBench {

// Render benchmarks never open a visible window (an explicit driver still
// wins), and Mesa's software rasteriser is told how many cores this process
// may run on: by default it starts a thread per core of the machine, which
// under taskset is a crowd fighting over two cores.
inline void PrepareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0)
        setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&cpus)).c_str(), 0);
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
}

} // namespace KilnBench
