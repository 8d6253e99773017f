/*
 * Parses the demo's command line and runs its frame loop. Each pass pumps events, advances the
 * clock, builds and renders the scene, then paints the 2D layer over it. With a screenshot path
 * the loop steps time by a fixed amount, writes the requested frame and returns; otherwise it
 * swaps and sleeps until the window quits or Escape is pressed.
 */
#include "backend/demo/RenderDemo.h"

#include "backend/demo/DemoScene.h"
#include "backend/render/GlRenderer.h"
#include "backend/render/RenderQueue.h"
#include "backend/ui/UiLayer.h"
#include "backend/window/FramePacer.h"
#include "backend/window/SdlWindow.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

#include <charconv>

namespace Engine {

namespace {

// The whole text must be the number: for "12x" parsing stops at the x, short of the end, and is
// refused. Empty text, a leading space or plus sign, and values too large for int fail as well.
std::optional<int> ParsePositive(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<RenderDemoOptions> ParseRenderDemoArgs(const std::vector<std::string>& args, std::string* error) {
    RenderDemoOptions options;
    auto fail = [error](std::string message) -> std::optional<RenderDemoOptions> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--screenshot") {
            if (!hasValue || args[i + 1].empty()) return fail("--screenshot needs a file name");
            options.screenshotPath = args[++i];
        } else if (arg == "--frames" || arg == "--width" || arg == "--height") {
            if (!hasValue) return fail(arg + " needs a number");
            // Moves i onto the value so the loop does not read it as an option; arg still refers
            // to the option's name for the messages below.
            const auto value = ParsePositive(args[++i]);
            if (!value) return fail(arg + " needs a positive whole number, not '" + args[i] + "'");
            if (arg == "--frames") options.frames = *value;
            if (arg == "--width") options.width = *value;
            if (arg == "--height") options.height = *value;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    return options;
}

int RunRenderDemo(const RenderDemoOptions& options) {
    WindowOptions windowOptions;
    windowOptions.title = "Kiln render demo";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    const bool capture = !options.screenshotPath.empty();
    // A screenshot must not depend on how fast the machine is.
    windowOptions.vsync = !capture;
    windowOptions.resizable = !capture;

    std::string error;
    // Declared before the renderer and the 2D layer, so it is destroyed after them and its GL
    // context outlasts both.
    auto window = SdlWindow::Create(windowOptions, &error);
    if (!window) return 1;
    auto renderer = GlRenderer::Create(&error);
    if (!renderer) return 1;
    auto ui = UiLayer::Create(&error);
    if (!ui) return 1;

    bool running = true;
    window->OnQuit = [&running] { running = false; };
    Time::Reset();
    Input::Instance().Reset();
    Input::Instance().SetScreenSize(glm::vec2(window->DrawableSize()));
    FramePacer pacer;
    RenderQueue queue;
    DemoScene scene;
    int frame = 0;
    while (running) {
        window->PumpEvents();
        if (Input::Instance().KeyPressed(Key::Escape)) running = false;
        if (!running) break;
        // A capture counts every frame as 1/60 s, so frame 30 follows 30 equal steps however long
        // each took to draw.
        const float delta = capture ? 1.0f / 60.0f : static_cast<float>(pacer.Tick(SdlWindow::NowSecs()));
        Time::BeginFrame(delta);
        const glm::ivec2 size = window->DrawableSize();
        queue.Clear();
        // Must come before Paint, which places the floor panels with the camera stored here.
        scene.Build(queue, Time::time(), size);
        renderer->Render(queue, size);
        ui->BeginFrame(size, Time::unscaledDeltaTime());
        scene.Paint(ui->Painter(), Time::time(), size);
        ui->EndFrame();
        ++frame;
        // The count is already raised, so frames = 1 writes the first frame drawn.
        if (capture && frame >= options.frames) {
            // Read before any swap, since swapping leaves the back buffer's contents undefined.
            const FrameImage image = renderer->ReadFramebuffer(size);
            if (!image.WritePng(options.screenshotPath, &error)) {
                Log::Error("Render demo: {}", error);
                return 1;
            }
            Log::Info("Render demo: frame {} written to {}", frame, options.screenshotPath);
            return 0;
        }
        window->SwapBuffers();
        if (!capture) SdlWindow::SleepSecs(pacer.SleepBeforeNext(SdlWindow::NowSecs()));
    }
    return 0;
}

} // namespace Engine
