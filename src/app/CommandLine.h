#pragma once

namespace Kiln::App {

// Parses the command line and runs the game; returns the process exit code.
int Run(int argc, char** argv);

} // namespace Kiln::App
