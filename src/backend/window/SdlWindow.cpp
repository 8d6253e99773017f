/*
 * Opens the desktop window with its GL context and turns SDL's event queue into calls on the Input
 * singleton. Create works in stages, from the video driver through the window and context to the
 * version check, and gives up with null at the first stage that fails. RefreshSizes caches the
 * window and drawable sizes that pointer conversion, PixelScale and density fitting read, so it
 * has to run after a change of size. PumpEvents starts Input's frame, drains the queue and calls
 * the focus and quit callbacks from inside that loop.
 */
#include "backend/window/SdlWindow.h"

#include "backend/window/IdleCodePages.h"
#include "backend/window/WindowMath.h"

#include "platform/Log.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Engine {

namespace {

// The three range tests rely on SDL numbering these keys consecutively and on Key listing them in
// the same order: SDLK_c is 2 past SDLK_a, so it becomes Key::A + 2. Keycodes follow the keyboard
// layout, not the physical position. Keys without a case, such as the keypad digits, become
// Unknown.
Key MapKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_BACKQUOTE: return Key::Backquote;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    default: return Key::Unknown;
    }
}

// Mesa's driver keeps state referenced from its own globals. Unloading it when
// a window closes and loading it again for the next one costs time, and leak
// checkers then report that state as lost. The driver stays for the process.
void PinGlDriver() {
    std::vector<std::string> drivers;
    // The names are copied out first and opened after the walk, so dlopen is not called from
    // inside the loader's own iteration.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            // Zero continues the walk; any other value would end it at this object.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD only touches what is already loaded; NODELETE pins it.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Logs before the move, which leaves `message` empty or unspecified. Create ignores the result and
// returns null itself.
bool Fail(std::string* error, std::string message) {
    Log::Error("{}", message);
    if (error) *error = std::move(message);
    return false;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
    // Mesa's software rasteriser starts a thread per core of the machine;
    // run on fewer cores (taskset, a container's quota) that is a crowd
    // fighting over them. Told the cores this process may use, it fits. An
    // explicit setting still wins.
    cpu_set_t cpus;
    // This has to precede the context, because the driver reads the variable when it sets up its
    // threads. A process bound to two cores gets "2"; the final 0 keeps a value already set, and a
    // failed query leaves the variable alone.
    if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0)
        setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&cpus)).c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(error, fmt::format("Window: SDL video init failed: {}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    window->mVideoDriver = driver ? driver : "";
    // With no display SDL falls back to its offscreen driver on its own: a
    // player would then get a game nobody can see. Only an explicit request
    // (screenshots, tests) may draw without a display.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The name must match the request as a whole: SDL_VIDEODRIVER=offscreen passes, while an unset
    // variable or one naming another driver is refused.
    const bool invisible = window->mVideoDriver == "offscreen" || window->mVideoDriver == "dummy";
    if (invisible && !(requested && window->mVideoDriver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail(error, "Window: no display found");
        return nullptr;
    }

    // An offscreen driver asked for by name counts as a display here, so the callback runs for
    // screenshots too.
    if (options.displayFound) options.displayFound();

    // The attributes are set before SDL_CreateWindow because the window's pixel format is chosen
    // from them; setting them afterwards would not change this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth for the renderer's direct path (no multisampling); the
    // multisampled path brings its own target.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The desktop variant of fullscreen keeps the display's current mode, so the asked width and
    // height do not decide the size then.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Each side falls back on its own: a width of 0 with a height of 800 opens 540x800.
    const int width = options.width > 0 ? options.width : WindowOptions().width;
    const int height = options.height > 0 ? options.height : WindowOptions().height;
    window->mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, flags);
    if (!window->mWindow) {
        Fail(error, fmt::format("Window: cannot create a {}x{} window on video driver '{}': {}", width, height,
                                window->mVideoDriver, SDL_GetError()));
        // Returning destroys the half-built `window`; its destructor skips the handles that are
        // still null.
        return nullptr;
    }
    window->mContext = SDL_GL_CreateContext(window->mWindow);
    if (!window->mContext) {
        Fail(error, fmt::format("Window: cannot create an OpenGL 3.3 core context on video driver '{}': {}",
                                window->mVideoDriver, SDL_GetError()));
        return nullptr;
    }
    // The version query and glGetString below both need a current context.
    SDL_GL_MakeCurrent(window->mWindow, window->mContext);
    // Creating the context has loaded the driver, so its name can be found now; before that there
    // might be nothing to pin.
    PinGlDriver();
    // epoxy reports ten times the major version plus the minor: 33 is 3.3 and 46 is 4.6, which the
    // divisions by ten take apart again.
    const int glVersion = epoxy_gl_version();
    if (glVersion < 33) {
        Fail(error, fmt::format("Window: OpenGL 3.3 is required, the context offers {}.{}", glVersion / 10,
                                glVersion % 10));
        return nullptr;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->mGlRenderer = renderer ? renderer : "unknown";
    // Adaptive vsync first (late frames tear instead of halving the rate),
    // then plain vsync; the pacer holds the rate when neither is there.
    window->mVsync = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // A new context may start with a swap interval of 1, so "off" is set explicitly.
    if (!window->mVsync) SDL_GL_SetSwapInterval(0);
    window->mFullscreen = options.fullscreen;
    // The sizes are read back because the desktop may not grant the asked ones; FitDisplayDensity
    // starts from these values.
    window->RefreshSizes();
    if (options.fitDisplayDensity) window->FitDisplayDensity();
    Log::Info("Window: {}x{} points, {}x{} pixels, driver {}, GL {}.{} on {}, vsync {}", window->mWindowSize.x,
              window->mWindowSize.y, window->mDrawableSize.x, window->mDrawableSize.y, window->mVideoDriver,
              glVersion / 10, glVersion % 10, window->mGlRenderer, window->mVsync ? "on" : "off");
    return window;
}

size_t SdlWindow::ReleaseIdleDriverCode() {
    // Mesa's software rasteriser builds its shader variants with LLVM.
    const double began = NowSecs();
    // The name is matched as a part, so a version suffix on the library does not matter. The
    // result counts whole code ranges, not the memory actually freed, hence "mapped" in the log.
    const size_t bytes = IdleCodePages::Release("libLLVM");
    if (bytes > 0)
        Log::Debug("Window: the driver's idle compiler code handed back ({} MB mapped, {:.2f} ms)", bytes >> 20,
                   (NowSecs() - began) * 1000.0);
    return bytes;
}

void SdlWindow::MakeCurrent() {
    if (mWindow && mContext) SDL_GL_MakeCurrent(mWindow, static_cast<SDL_GLContext>(mContext));
}

// The context goes before the window it was made for, and the video subsystem last. Both handles
// can be null when Create stopped early.
SdlWindow::~SdlWindow() {
    if (mContext) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(mContext));
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Compares widths only: 1080 pixels over 540 points gives 2. An unknown width gives 1 instead of a
// division by zero.
float SdlWindow::PixelScale() const {
    return mWindowSize.x > 0 ? static_cast<float>(mDrawableSize.x) / static_cast<float>(mWindowSize.x) : 1.0f;
}

void SdlWindow::FitDisplayDensity() {
    // An offscreen display has no eye to fit and a made-up size; its frames
    // keep the asked size.
    if (mVideoDriver == "offscreen" || mVideoDriver == "dummy") return;
    // A negative index means SDL could not tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(mWindow));
    float dpi = 0.0f;
    // Failed queries leave zeros, which FittedSize reads as an unknown density and an unlimited
    // area.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {};
    const glm::ivec2 size = WindowMath::FittedSize(mWindowSize, PixelScale(), dpi, {usable.w, usable.h});
    if (size == mWindowSize) return;
    SDL_SetWindowSize(mWindow, size.x, size.y);
    // Centring uses the window's current size, so it follows the resize.
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // The desktop may have granted another size, so both are read again before they are logged.
    RefreshSizes();
    Log::Info("Window: {:.0f} dpi display, the window made {}x{} points", dpi, mWindowSize.x, mWindowSize.y);
}

// Both sizes are read together so that conversions never mix an old one with a new one. Input gets
// the drawable size because the pointer positions sent to it are in drawable pixels.
void SdlWindow::RefreshSizes() {
    SDL_GetWindowSize(mWindow, &mWindowSize.x, &mWindowSize.y);
    SDL_GL_GetDrawableSize(mWindow, &mDrawableSize.x, &mDrawableSize.y);
    Input::Instance().SetScreenSize(glm::vec2(mDrawableSize));
}

glm::vec2 SdlWindow::WindowToDrawable(float x, float y) const {
    return WindowMath::ToDrawable({x, y}, mWindowSize, mDrawableSize);
}

// Asks SDL at each call instead of following events; without a window the answer is false.
bool SdlWindow::IsMinimized() const {
    return mWindow != nullptr && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

// The flag changes only after SDL agrees, so after a failed switch the next F11 tries the same
// direction again.
void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Window: cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    mFullscreen = on;
    RefreshSizes();
}

// BeginFrame comes before polling, so the presses and releases read here stay visible until the
// next call. A second call in one frame would clear them early.
void SdlWindow::PumpEvents() {
    Input& input = Input::Instance();
    input.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // Later quit events are swallowed, so OnQuit runs once at most. The flag is set first,
            // so the callback already sees QuitRequested as true.
            if (!mQuitRequested) {
                mQuitRequested = true;
                if (OnQuit) OnQuit();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Focus is assumed from the start, so the gain reported for a newly opened window
                // does not reach the callback.
                if (!mHasFocus) {
                    mHasFocus = true;
                    if (OnFocusChanged) OnFocusChanged(true);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (mHasFocus) {
                    mHasFocus = false;
                    // Releases that happen elsewhere never reach us.
                    input.ReleaseAll();
                    // The finger is forgotten with the releases; its later motion and lift match
                    // nothing and cannot cause a second PointerUp.
                    mPointerFinger = -1;
                    if (OnFocusChanged) OnFocusChanged(false);
                }
                break;
            // One resize by the user can send both events; the second merely reads the same sizes
            // again.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                RefreshSizes();
                break;
            default:
                break;
            }
            break;
        // Touch also produces synthetic mouse events; the finger events are
        // the ones we use, so those copies are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(WindowToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(WindowToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(WindowToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed signs, so -1.5 is turned back into 1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Scroll({flip * event.wheel.preciseX, flip * event.wheel.preciseY});
            break;
        }
        // Finger coordinates are normalised to the window; only the first
        // finger down drives the pointer until it lifts.
        case SDL_FINGERDOWN:
            if (mPointerFinger < 0) {
                mPointerFinger = static_cast<long long>(event.tfinger.fingerId);
                input.PointerDown(WindowMath::FingerToDrawable({event.tfinger.x, event.tfinger.y}, mDrawableSize));
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(event.tfinger.fingerId) == mPointerFinger)
                input.PointerMove(WindowMath::FingerToDrawable({event.tfinger.x, event.tfinger.y}, mDrawableSize));
            break;
        case SDL_FINGERUP:
            // A second finger still resting on the screen does not take over; the pointer needs a
            // new press.
            if (static_cast<long long>(event.tfinger.fingerId) == mPointerFinger) {
                mPointerFinger = -1;
                input.PointerUp(WindowMath::FingerToDrawable({event.tfinger.x, event.tfinger.y}, mDrawableSize));
            }
            break;
        case SDL_KEYDOWN: {
            const Key key = MapKey(event.key.keysym.sym);
            // Key repeat is ignored here, or holding F11 would keep switching back and forth. The
            // key still goes to Input, repeats included.
            if (key == Key::F11 && event.key.repeat == 0) SetFullscreen(!mFullscreen);
            input.KeyDown(key);
            break;
        }
        case SDL_KEYUP:
            input.KeyUp(MapKey(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(mWindow); }

bool SdlWindow::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Window: cannot open {}: {}", url, SDL_GetError());
    return false;
}

// Ticks over ticks per second: 3,000,000 ticks at 1,000,000 per second are 3.0. Only differences
// between two readings matter to callers such as ReleaseIdleDriverCode.
double SdlWindow::NowSecs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::SleepSecs(double seconds) {
    // A late frame may pass a negative time, which must not reach the unsigned cast below.
    if (seconds <= 0.0) return;
    // The fraction of a millisecond is cut off: 0.0169 s asks for 16 ms, and less than 1 ms asks
    // for a delay of 0.
    SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

} // namespace Engine
