#pragma once

#include <optional>
#include <string>

namespace Kiln::App {

// What the automation driver may ask of the running game: move time by
// frames, change focus, quit. Implemented by the session that owns the loop;
// the frame loops are shared, so the headless and the windowed game move
// through time alike.
class GameControl {
public:
    virtual ~GameControl() = default;
    // One frame of the fixed delta as the loop runs it (drawn and presented
    // when there is a window).
    virtual void StepFrame() = 0;
    virtual void RunFrames(int count);
    // Runs whole frames of the fixed delta until at least `seconds` of real
    // (unscaled) time have passed; returns the frames run. The last frame may
    // overshoot by less than a frame, which keeps every frame the same length.
    virtual int RunSeconds(double seconds);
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
