#include "app/WindowedSession.h"

#include "app/AutomationRunner.h"
#include "app/GameSession.h"
#include "backend/game/GameWindow.h"
#include "backend/window/FramePacer.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/rating/RatingService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

#include <cstdio>
#include <future>
#include <memory>
#include <system_error>
#include <cstdlib>
#include <string_view>

namespace Kiln::App {

namespace {

bool OffscreenRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

} // namespace

WindowedSession::WindowedSession(GameSession& session, Engine::GameWindow& window)
    : mSession(session), mWindow(window), mPacer(std::make_unique<Engine::FramePacer>()) {
    mWindow.Window().OnQuit = [this] { mQuit = true; };
    mWindow.Window().OnFocusChanged = [this](bool focus) { SetFocus(focus); };
}

WindowedSession::~WindowedSession() {
    mWindow.Window().OnQuit = nullptr;
    mWindow.Window().OnFocusChanged = nullptr;
}

bool WindowedSession::QuitRequested() const { return mQuit || mSession.QuitRequested(); }

void WindowedSession::SetFocus(bool focus) { mSession.SetFocus(focus); }

void WindowedSession::Frame(float dt) {
    const Engine::PointerFrame pointer = mWindow.PumpEvents();
    // Esc belongs to the windows now; closing the window or Ctrl+Q quits
    // (with the save every quit makes).
    const Engine::Input& keys = Engine::Input::Instance();
    if (keys.KeyPressed(Engine::Key::Q) && (keys.KeyHeld(Engine::Key::LeftCtrl) || keys.KeyHeld(Engine::Key::RightCtrl)))
        mQuit = true;
    // The interface sees the pointer before the scene's update, so a button
    // clicked this frame reacts in this frame.
    Engine::EventSystem::Instance().Process(pointer);
    mSession.Frame(dt);
    if (mSession.TrimmedLastFrame()) mWindow.Window().ReleaseIdleDriverCode();
    // Minimised, the game plays on but nobody sees it.
    if (!mWindow.Window().IsMinimized()) mWindow.Draw(mSession.CurrentScene());
}

void WindowedSession::StepFrame() {
    Frame(static_cast<float>(mFixedDt));
    mWindow.Present();
}

std::optional<std::string> WindowedSession::Screenshot(const std::string& path) {
    // The frame on screen is the last one drawn; draw it again so the file
    // holds exactly the present state, commands since included.
    mWindow.Draw(mSession.CurrentScene());
    std::string error;
    if (!mWindow.Screenshot(path, &error)) return "screenshot cannot be written: " + error;
    return std::nullopt;
}

int WindowedSession::Run(const Options& options) {
    mFixedDt = options.dt;
    if (!options.screenshot.empty()) {
        // A screenshot is a picture of frame N of a reproducible run: fixed
        // frames, not the machine's speed.
        for (int frame = 1; frame <= options.frames && !QuitRequested(); ++frame) {
            Frame(static_cast<float>(mFixedDt));
            if (frame == options.frames) {
                std::string error;
                if (!mWindow.Screenshot(options.screenshot, &error)) {
                    std::fprintf(stderr, "kiln: cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                                 error.c_str());
                    mSession.Quit();
                    return 1;
                }
                Engine::Log::Info("Screenshot of frame {} written to {}", frame, options.screenshot);
            }
            mWindow.Present();
        }
        mSession.Quit();
        return 0;
    }
    if (WantsAutomation(options)) {
        const int code = RunAutomation(*this, options);
        mSession.Quit();
        return code;
    }
    // Play: measured, capped frame time at the game's target rate.
    while (!QuitRequested()) {
        mPacer->TargetFps(Engine::Application::targetFrameRate());
        const float dt = static_cast<float>(mPacer->Tick(Engine::SdlWindow::NowSecs()));
        mSession.NoteRealTimeFrame();
        Frame(dt);
        if (!mWindow.Window().IsMinimized()) mWindow.Present();
        // Vsync already waits for the display; the pacer holds the rate
        // where there is none (or the game asks for less than the display).
        Engine::SdlWindow::SleepSecs(mPacer->SleepBeforeNext(Engine::SdlWindow::NowSecs()));
    }
    mSession.Quit();
    return 0;
}

int RunWindowed(const Options& options) {
    Engine::WindowOptions windowOptions;
    windowOptions.title = "Kiln";
    // Screenshots must not wait for a display or depend on the window's size.
    const bool capture = !options.screenshot.empty();
    windowOptions.vsync = !capture;
    windowOptions.resizable = !capture;
    // An asked size is kept as it is.
    windowOptions.fitDisplayDensity = !capture && options.windowWidth == 0;
    if (options.windowWidth > 0 && options.windowHeight > 0) {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
    }
    // Once a display is found the session's files open while the window
    // does (the GL driver's loading is most of a start): the window's own
    // work never touches them. Without a display nothing of the save is.
    std::unique_ptr<Engine::GameWindow> window;
    auto session = std::make_unique<GameSession>();
    std::string openError;
    std::future<bool> opening;
    windowOptions.displayFound = [&] {
        try {
            opening = std::async(std::launch::async, [&] { return session->Open(options, openError); });
        } catch (const std::system_error&) {
            // No thread to spare: Start opens them in turn.
        }
    };
    std::string error;
    window = Engine::GameWindow::Create(windowOptions, &error);
    const bool opened = !opening.valid() || opening.get();
    if (!window) {
        if (OffscreenRequested())
            std::fprintf(stderr, "kiln: cannot open an offscreen window: %s\n", error.c_str());
        else
            std::fprintf(stderr,
                         "kiln: cannot open a window (%s).\n"
                         "Without a display, run the game with --headless (see --help), or set "
                         "SDL_VIDEODRIVER=offscreen to draw screenshots without one.\n",
                         error.c_str());
        return 1;
    }
    if (!opened) {
        std::fprintf(stderr, "kiln: %s\n", openError.c_str());
        return 1;
    }
    GameSession::InstallSignalHandlers();
    if (!session->Start(options, error)) {
        std::fprintf(stderr, "kiln: %s\n", error.c_str());
        return 1;
    }
    // Only a player's game opens a store page; a screenshot or a script
    // never starts a browser.
    if (!capture && options.script.empty() && !options.control)
        Engine::RatingService::Instance().SetOpener([](const std::string& url) { Engine::SdlWindow::OpenUrl(url); });
    // The session goes before the window: its scene frees textures of the
    // window's context.
    WindowedSession game(*session, *window);
    return game.Run(options);
}

} // namespace Kiln::App
