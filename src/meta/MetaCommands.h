#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// The meta features' automation commands and values, feature by feature.
class MetaCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
