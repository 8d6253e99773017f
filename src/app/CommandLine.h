#pragma once

namespace Kiln::App {

struct Options;

// Plays the game in a window; returns the exit code. The desktop executable
// passes its own, so the app library (and every headless test linking it)
// never needs the window backend.
using WindowedRunner = int (*)(const Options& options);

// Parses the command line and runs the game; returns the process exit code.
// Without a windowed runner the game can only run with --headless.
int Run(int argc, char** argv, WindowedRunner windowed = nullptr);

} // namespace Kiln::App
