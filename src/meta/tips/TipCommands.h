#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// The automation commands and values of this feature (docs/automation.md).
class TipCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
