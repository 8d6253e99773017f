#pragma once

#include "backend/render/FrameImage.h"
#include "backend/window/SdlWindow.h"
#include "platform/render/RenderList.h"
#include "platform/ui/PointerFrame.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class GlRenderer;
class DeferredAudio;
class Scene;
class SceneRenderer;
class UiLayer;

// Everything the running game needs of the desktop: the window with its GL
// context, the renderer and the 2D layer, and the mixer. While it lives it is
// the engine's audio service (silent when no audio device opens), its text
// metrics and the source of the screen size.
class GameWindow {
public:
    // Nothing, with the reason in *error, when the window or GL cannot be
    // made; audio failing only leaves the game silent.
    static std::unique_ptr<GameWindow> Create(const WindowOptions& options, std::string* error = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Reads the window's events into Input and the screen size, and returns
    // the pointer of this frame for the event system (top-left pixels).
    PointerFrame PumpEvents();
    // Draws the scene's current state: meshes under the main camera, world
    // texts, the interface and the overlay. Does not present it. Without
    // the interface it is the world alone (benchmarks measure its share).
    void Draw(const Scene& scene, bool withInterface = true);
    // What the last Draw produced, top row first.
    FrameImage Capture() const;
    // Writes what the last Draw produced as PNG.
    bool Screenshot(const std::string& path, std::string* error = nullptr) const;
    void Present();
    // Makes this window the one the engine draws, measures text and plays
    // sound with: its GL context current, its fonts the text metrics, its
    // mixer the audio service. Create does it; with several windows, call
    // it before using another one.
    void MakeCurrent();

    SdlWindow& Window() { return *mWindow; }
    SceneRenderer& Renderer() { return *mSceneRenderer; }
    GlRenderer& Gl() { return *mRenderer; }
    UiLayer& Ui() { return *mUi; }

private:
    GameWindow();

    std::unique_ptr<SdlWindow> mWindow;
    std::unique_ptr<GlRenderer> mRenderer;
    std::unique_ptr<UiLayer> mUi;
    std::unique_ptr<SceneRenderer> mSceneRenderer;
    std::unique_ptr<DeferredAudio> mAudio;
    RenderList mList;
};

} // namespace Engine
