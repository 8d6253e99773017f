#pragma once

#include <functional>

// What the world view asks of the windows above it: the new-world window
// of a locked factory and a floor's prestige confirmation. The launcher binds them; unbound, nothing opens.
struct WorldHooks {
    std::function<void(double cost)> OpenNewWorldWindow;
    std::function<void()> CloseNewWorldWindow;
    // The prestige confirmation of a floor at the top level.
    std::function<void(int facID, int floorID, int prestigeLv, double prestigeProfit)> OpenResetFloorWindow;

    static WorldHooks& Bound();
};
