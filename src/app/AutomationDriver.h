#pragma once

#include "platform/automation/CommandRegistry.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Kiln::App {

class GameControl;

// Reads automation lines and answers each with one line. The built-in
// commands move the game through time and read the engine; every other
// command and value comes from the shared registry.
class AutomationDriver {
public:
    explicit AutomationDriver(GameControl& game);
    ~AutomationDriver();
    AutomationDriver(const AutomationDriver&) = delete;
    AutomationDriver& operator=(const AutomationDriver&) = delete;

    // Runs lines until the input ends or a quit is requested; returns the
    // number of lines that answered "error".
    int Run(std::istream& in, std::ostream& out);
    // One line; empty when the line asks nothing (blank or a comment).
    std::string Execute(std::string_view line);

private:
    void RegisterBuiltins();

    GameControl& mGame;
    Engine::CommandRegistry& mRegistry;
};

} // namespace Kiln::App
