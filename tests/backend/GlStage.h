#pragma once

#include "backend/render/FrameImage.h"
#include "backend/render/GlRenderer.h"
#include "backend/render/RenderQueue.h"
#include "backend/ui/Painter2D.h"
#include "backend/ui/UiLayer.h"
#include "backend/window/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Engine {

// One offscreen window, renderer and UI layer shared by a test suite. A
// machine that cannot make the context fails the tests loudly: a screenshot
// test that skips would hide a broken renderer.
class GlStageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.vsync = false;
        options.resizable = false;
        sWindow = SdlWindow::Create(options, &sError);
        if (sWindow) sRenderer = GlRenderer::Create(&sError);
        if (sRenderer) sUi = UiLayer::Create(&sError);
    }
    static void TearDownTestSuite() {
        sUi.reset();
        sRenderer.reset();
        sWindow.reset();
    }
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(sWindow && sRenderer && sUi)
            << "no offscreen OpenGL 3.3 context (SDL_VIDEODRIVER=" << (driver ? driver : "unset")
            << "; needs Mesa's llvmpipe from libgl1-mesa-dri and libegl-mesa0): " << sError;
    }

    // Paints a white page and hands the painter to `paint`; returns the frame.
    template <typename Paint>
    static FrameImage Draw(Paint paint) {
        const glm::ivec2 size = sWindow->DrawableSize();
        RenderQueue queue;
        sRenderer->Render(queue, size);
        sUi->BeginFrame(size, 1.0f / 60.0f);
        Painter2D& painter = sUi->Painter();
        painter.FillRect({0, 0}, glm::vec2(size), {1, 1, 1, 1});
        paint(painter);
        sUi->EndFrame();
        return sRenderer->ReadFramebuffer(size);
    }

    static inline std::unique_ptr<SdlWindow> sWindow;
    static inline std::unique_ptr<GlRenderer> sRenderer;
    static inline std::unique_ptr<UiLayer> sUi;
    static inline std::string sError;
};

} // namespace Engine
