#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// Automation of the language: "language NAME" switches it the way the
// language picker does (stored and applied at once); "get term KEY" reads a
// term as players see it now.
class LanguageCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
