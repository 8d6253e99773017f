#pragma once

#include "platform/Log.h"

#include <cstdlib>

namespace KilnBench {

// Render benchmarks never open a visible window (an explicit driver still
// wins); the window fits the rasteriser's threads to the pinned cores.
inline void PrepareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
}

} // namespace KilnBench
