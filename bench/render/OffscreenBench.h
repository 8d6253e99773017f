#pragma once

#include "backend/window/SdlWindow.h"
#include "platform/Log.h"

#include <cstdlib>

namespace KilnBench {

// Render benchmarks never open a visible window (an explicit driver still
// wins); the window fits the rasteriser's threads to the pinned cores.
// Returns the options of that window: a fixed size, frames not held to vsync.
inline Engine::WindowOptions PrepareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
    Engine::WindowOptions options;
    options.vsync = false;
    options.resizable = false;
    return options;
}

} // namespace KilnBench
