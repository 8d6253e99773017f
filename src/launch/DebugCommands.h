#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Kiln {

// The launcher's six update switches, which the developer commands flip.
struct UpdateSwitches {
    bool* dataMgr = nullptr;
    bool* otherMgr = nullptr;
    bool* cameraMgr = nullptr;
    bool* gameLogic = nullptr;
    bool* factoryDataMgr = nullptr;
    bool* factoryViewMgr = nullptr;
};

// The developer commands of the debug menu, registered at start in a fixed
// order: the menu's own, then the game's three on the current factory, then
// the launcher's base commands. They run only with the debug switch on.
class DebugCommands {
public:
    static void RegisterGame();
    static void RegisterBase(const UpdateSwitches& switches);
    // `debug NAME` and the debug values of the automation language.
    static void RegisterAutomation(Engine::CommandRegistry& registry);
};

} // namespace Kiln
