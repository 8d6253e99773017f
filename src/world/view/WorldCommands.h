#pragma once

namespace Engine {
class CommandRegistry;
}

// The automation values of the world view: "get view floors|products
// [STATE]|coins|car".
class WorldCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};
