#pragma once

#include "backend/game/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace KilnTest {

// The game's own offscreen window (540 x 960), made once for a test suite
// and shared by its tests. A machine that cannot make the context fails each
// test loudly: a screenshot test that skips would hide a broken renderer.
template <typename Base = ::testing::Test>
class GameWindowStage : public Base {
protected:
    static void SetUpTestSuite() {
        Engine::WindowOptions options;
        options.vsync = false;
        options.resizable = false;
        sWindow = Engine::GameWindow::Create(options, &sError);
    }
    static void TearDownTestSuite() { sWindow.reset(); }

    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        ASSERT_TRUE(sWindow) << "no offscreen OpenGL 3.3 context (SDL_VIDEODRIVER=" << (driver ? driver : "unset")
                             << "; needs Mesa's llvmpipe from libgl1-mesa-dri and libegl-mesa0): " << sError;
        ASSERT_EQ(sWindow->Window().DrawableSize(), glm::ivec2(540, 960));
    }

    static inline std::unique_ptr<Engine::GameWindow> sWindow;
    static inline std::string sError;
};

} // namespace KilnTest
