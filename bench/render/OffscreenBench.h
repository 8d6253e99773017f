#pragma once

#include "backend/window/SdlWindow.h"
#include "platform/Log.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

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

// Resident memory of this process, MB (Linux).
inline double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

// The part of it that the C heap holds in use (large blocks mapped on
// their own included), MB: the game's and the driver's allocations, against
// the libraries' code and data.
inline double HeapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// KILN_BENCH_SMAPS=FILE: the process's mappings with their resident sizes
// at the end of the run, to find what holds the figure above (the driver's
// code, the heap, the libraries).
inline void DumpMappings() {
    const char* file = std::getenv("KILN_BENCH_SMAPS");
    if (!file) return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(file);
    out << in.rdbuf();
}

} // namespace KilnBench
