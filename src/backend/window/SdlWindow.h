#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title = "Kiln";
    // Logical size in screen points; the drawable may be larger on high-DPI
    // screens.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // Grows the window by the display's density where the desktop scales by
    // dots per inch rather than by pixels per point, so the interface keeps
    // its size to the eye; never beyond the display.
    bool fitDisplayDensity = false;
    // Called once a display is there to open the window on, before the
    // window and its GL context (loading the driver: most of a start) are
    // made; work that must not happen without a display can start beside it.
    std::function<void()> displayFound;
};

// The desktop window with its GL 3.3 core context. Pumps SDL events into the
// engine's Input state and reports focus and quit through callbacks, so the
// app can connect them to the launcher without seeing SDL.
//
// Works with SDL_VIDEODRIVER=offscreen (a real GL context on Mesa with no
// display), which is how screenshots and tests run.
class SdlWindow {
public:
    // Nothing on failure, with the reason in *error (also logged).
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Clears last frame's input edges, then reads every pending event.
    void PumpEvents();
    void SwapBuffers();
    // Makes this window's GL context the one GL calls go to (with several
    // windows, the last one made is current until another is chosen).
    void MakeCurrent();

    // Pixels of the GL surface; differs from WindowSize on high-DPI screens.
    glm::ivec2 DrawableSize() const { return mDrawableSize; }
    glm::ivec2 WindowSize() const { return mWindowSize; }
    // Drawable pixels per window point (1 on ordinary screens).
    float PixelScale() const;

    bool IsFullscreen() const { return mFullscreen; }
    void SetFullscreen(bool on);
    bool QuitRequested() const { return mQuitRequested; }
    bool HasFocus() const { return mHasFocus; }
    // Iconified: nothing drawn is seen.
    bool IsMinimized() const;
    bool VsyncActive() const { return mVsync; }
    const std::string& VideoDriver() const { return mVideoDriver; }
    const std::string& GlRenderer() const { return mGlRenderer; }

    std::function<void(bool hasFocus)> OnFocusChanged;
    std::function<void()> OnQuit;

    // Hands back the resident pages of the driver's shader compiler, which
    // runs only while it builds a shader variant (the next build reads them
    // again); the bytes of code ranges handed back. Best called now and
    // then once the frames have settled, not every frame.
    static size_t ReleaseIdleDriverCode();

    // Monotonic seconds since SDL started; the source for frame pacing.
    static double NowSecs();
    static void SleepSecs(double seconds);
    // Hands an address to the desktop's browser; false (logged) when it
    // cannot. Callers pass only addresses they have checked.
    static bool OpenUrl(const std::string& url);

private:
    SdlWindow() = default;
    void RefreshSizes();
    void FitDisplayDensity();
    glm::vec2 WindowToDrawable(float x, float y) const;

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    glm::ivec2 mDrawableSize{0};
    glm::ivec2 mWindowSize{0};
    bool mFullscreen = false;
    bool mQuitRequested = false;
    bool mHasFocus = true;
    bool mVsync = false;
    // SDL_FingerID of the finger that acts as the pointer, or -1.
    long long mPointerFinger = -1;
    std::string mVideoDriver;
    std::string mGlRenderer;
};

} // namespace Engine
