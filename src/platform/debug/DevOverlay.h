#pragma once

#include <functional>

namespace Engine {

class DevGui;

// The one drawer of the developer overlay. A windowed backend calls Draw in
// every frame it draws, over everything else; a headless game draws nothing.
class DevOverlay {
public:
    using DrawFn = std::function<void(DevGui&)>;

    // Replaces the drawer; an empty one removes it.
    static void Set(DrawFn draw) { Fn() = std::move(draw); }
    static bool Has() { return static_cast<bool>(Fn()); }
    static void Draw(DevGui& gui) {
        if (Fn()) Fn()(gui);
    }

private:
    static DrawFn& Fn() {
        static DrawFn fn;
        return fn;
    }
};

} // namespace Engine
