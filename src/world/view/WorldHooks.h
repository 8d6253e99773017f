#pragma once

#include <functional>

// What the world view asks of the windows above it: the new-world window
// of a locked factory. The launcher binds them; unbound, nothing opens.
struct WorldHooks {
    std::function<void(double cost)> OpenNewWorldWindow;
    std::function<void()> CloseNewWorldWindow;

    static WorldHooks& Bound();
};
