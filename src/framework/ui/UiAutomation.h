#pragma once

#include <functional>

namespace Tallow {

// Automation commands that act on the interface as a player would:
//   click PATH, press PATH, release PATH, longpress PATH SECONDS,
//   tap X Y, drag X1 Y1 X2 Y2 SECONDS   (screen pixels, top-left origin)
//   text PATH, visible PATH, window NAME
// and the values "text", "visible", "sprite", "window" for "get". Replies are
// "ok ..." or "error <reason>"; a path that names nothing answers
// "error no object PATH".
class UiAutomation {
public:
    // What the commands that hold the pointer over time need from the loop.
    struct Runner {
        std::function<void(int frames)> runFrames;
        std::function<double()> frameDelta; // seconds per frame
    };

    // Registers the commands with the shared command registry.
    static void Register();
    // Installed by the application once its loop exists; without it the
    // timed commands (longpress, drag) answer an error.
    static void Install(Runner runner);
};

} // namespace Tallow
