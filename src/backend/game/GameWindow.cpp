#include "backend/game/GameWindow.h"

#include "backend/audio/DeferredAudio.h"
#include "backend/render/GlProgram.h"
#include "backend/render/GlRenderer.h"
#include "backend/scene/SceneRenderer.h"
#include "backend/ui/FontLocator.h"
#include "backend/ui/ImGuiDevGui.h"
#include "backend/ui/UiLayer.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioService.h"
#include "platform/camera/Camera.h"
#include "platform/debug/DevOverlay.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UiDrawList.h"

namespace Engine {

namespace {
// The window whose fonts and mixer the engine's services use.
GameWindow* sCurrent = nullptr;
} // namespace

GameWindow::GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::Create(const WindowOptions& options, std::string* error) {
    std::unique_ptr<GameWindow> game(new GameWindow());
    // The interface's fonts are looked up on another core while the GL
    // driver loads on this one.
    FontLocator::Prefetch({UiLayer::kLatinFamily, UiLayer::kCjkFamily});
    game->mWindow = SdlWindow::Create(options, error);
    if (!game->mWindow) return nullptr;
    // On a software rasteriser multisampling costs about as much as the
    // whole frame; there the game draws without it to hold its frame rate,
    // and hands the driver each batch as it goes so its threads overlap ours.
    const std::string& gl = game->mWindow->GlRenderer();
    const bool software = gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos;
    game->mRenderer = GlRenderer::Create(error, software ? 0 : GlRenderer::kDefaultSamples, software);
    if (!game->mRenderer) return nullptr;
    game->mUi = UiLayer::Create(error);
    if (!game->mUi) return nullptr;
    // Every program the frames need exists now.
    GlProgram::ReleaseCompiler();
    game->mSceneRenderer = std::make_unique<SceneRenderer>(*game->mRenderer, *game->mUi);
    game->mSceneRenderer->overlay = [](Painter2D& painter, glm::ivec2 drawableSize) {
        if (!DevOverlay::Has()) return;
        ImGuiDevGui gui(drawableSize, painter.Fonts());
        DevOverlay::Draw(gui);
    };

    // The audio device opens once the game first asks for sound, off this
    // thread: the start never waits for the mixer's libraries.
    game->mAudio = std::make_unique<DeferredAudio>();
    game->MakeCurrent();
    Input::Instance().Reset();
    Input::Instance().SetScreenSize(glm::vec2(game->mWindow->DrawableSize()));
    return game;
}

void GameWindow::MakeCurrent() {
    mWindow->MakeCurrent();
    sCurrent = this;
    AudioService::Set(mAudio.get());
    // Best-fit texts and layouts measure with the fonts that draw them.
    UiLayer* ui = mUi.get();
    TextMetrics::Install([ui](std::string_view utf8, float px) { return ui->MeasureText(utf8, px); });
    const glm::ivec2 size = mWindow->DrawableSize();
    Camera::ScreenSize(size.x, size.y);
}

GameWindow::~GameWindow() {
    // Its GL objects go with its own context.
    if (mWindow) mWindow->MakeCurrent();
    if (sCurrent == this) {
        TextMetrics::Install({});
        AudioService::Set(nullptr);
        sCurrent = nullptr;
    }
    mAudio.reset();
    mSceneRenderer.reset();
    mUi.reset();
    mRenderer.reset();
    mWindow.reset();
}

PointerFrame GameWindow::PumpEvents() {
    mWindow->PumpEvents();
    mAudio->Poll();
    const glm::ivec2 size = mWindow->DrawableSize();
    // A minimised window reports 0; the interface keeps its last layout.
    if (size.x > 0 && size.y > 0) Camera::ScreenSize(size.x, size.y);
    const Input& input = Input::Instance();
    return {input.PointerPosition(), input.PointerPressed(), input.PointerHeld(), input.PointerReleased()};
}

void GameWindow::Draw(const Scene& scene, bool withInterface) {
    mList.Build(scene);
    const UiDrawList ui = withInterface ? UiDrawList::Build() : UiDrawList();
    mSceneRenderer->Render(mList, Camera::main(), ui, mWindow->DrawableSize(), Time::unscaledDeltaTime());
}

FrameImage GameWindow::Capture() const { return mRenderer->ReadFramebuffer(mWindow->DrawableSize()); }

bool GameWindow::Screenshot(const std::string& path, std::string* error) const { return Capture().WritePng(path, error); }

void GameWindow::Present() { mWindow->SwapBuffers(); }

} // namespace Engine
