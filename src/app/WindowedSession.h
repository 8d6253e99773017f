#pragma once

#include "app/GameControl.h"
#include "app/Options.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class FramePacer;
class GameWindow;
} // namespace Engine

namespace Kiln::App {

class GameSession;

// The game in its desktop window: the same session as the headless game
// (data directory, lock, save, first scene with the launcher), with frames
// paced to the target rate on measured time, SDL input routed to the
// interface, audio through the mixer, and every frame drawn. Escape or
// closing the window quits with a save; losing and regaining focus reach the
// launcher like on a phone.
class WindowedSession : public GameControl {
public:
    WindowedSession(GameSession& session, Engine::GameWindow& window);
    ~WindowedSession() override;
    WindowedSession(const WindowedSession&) = delete;
    WindowedSession& operator=(const WindowedSession&) = delete;

    // Plays until quit; with --screenshot, until that frame is written;
    // with --script, until the script ends. Returns the exit code.
    int Run(const Options& options);

    // For the automation driver: a frame of the fixed delta, drawn.
    void StepFrame() override;
    void SetFocus(bool focus) override;
    void RequestQuit() override { mQuit = true; }
    bool QuitRequested() const override;
    double FrameDelta() const override { return mFixedDt; }
    std::optional<std::string> Screenshot(const std::string& path) override;

private:
    // One frame: events, interface input, the game's tick, drawing.
    void Frame(float dt);

    GameSession& mSession;
    Engine::GameWindow& mWindow;
    std::unique_ptr<Engine::FramePacer> mPacer;
    double mFixedDt = 1.0 / 60.0;
    bool mQuit = false;
};

// The windowed entry of the command line: opens the window, starts the
// session and plays. Returns the exit code.
int RunWindowed(const Options& options);

} // namespace Kiln::App
