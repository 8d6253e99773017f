#pragma once

#include <optional>
#include <string>

namespace Kiln::App {

// What the automation driver may ask of the running game: move time by
// frames, change focus, quit. Implemented by the session that owns the loop.
class GameControl {
public:
    virtual ~GameControl() = default;
    virtual void RunFrames(int count) = 0;
    // Runs whole frames of the fixed delta until at least `seconds` of real
    // (unscaled) time have passed; returns the frames run.
    virtual int RunSeconds(double seconds) = 0;
    virtual void SetFocus(bool focus) = 0;
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual double FrameDelta() const = 0;
    // Writes the frame on screen as PNG; nothing on success, else the reason.
    // Only a game with a window has a frame to write.
    virtual std::optional<std::string> Screenshot(const std::string& path) {
        (void)path;
        return std::string("screenshot needs a window (run without --headless or with SDL_VIDEODRIVER=offscreen)");
    }
};

} // namespace Kiln::App
