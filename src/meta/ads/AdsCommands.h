#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// Automation of adverts: "ads ready|never|normal" forces the simulated
// network's readiness; "noad forever|SECONDS|off" sets the no-adverts
// state; "get ads" reads readiness, whether a rewarded advert is ready and
// whether the advert screen shows.
class AdsCommands {
public:
    static void Register(Engine::CommandRegistry& registry);
};

} // namespace Kiln
