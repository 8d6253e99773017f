#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// Automation of the messages: "toast TEXT" shows a toast as a refused action
// would; "get toast" reads the shown toast ("closed" when none), "get
// coinfly" the icons in flight.
class MessagesCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
