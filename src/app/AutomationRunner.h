#pragma once

namespace Kiln::App {

class GameControl;
struct Options;

// Whether the options ask for automation (a script file or standard input).
bool WantsAutomation(const Options& options);

// Plays the automation lines of the options (the script, else standard
// input) against a game, the same way with or without a window: first the
// start sequence is let finish (a bounded number of frames), then every line
// is answered on standard output. Returns the exit code: 0, 1 when a line
// answered "error", 2 when the script cannot be read. The caller quits.
int RunAutomation(GameControl& game, const Options& options);

} // namespace Kiln::App
