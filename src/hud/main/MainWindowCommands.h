#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// The automation values of the main window (docs/automation.md).
class MainWindowCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
