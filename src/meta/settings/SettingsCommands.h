#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// Automation of the settings: the number notation, the store page of the
// rating flow and the lifetime statistics.
class SettingsCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
