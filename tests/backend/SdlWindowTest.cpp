#include "backend/window/SdlWindow.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The hook runs once, before the window exists, so work beside the GL
// driver's loading can start there.
TEST(SdlWindowTest, TheDisplayFoundHookRunsOnceBeforeTheWindowIsMade) {
    WindowOptions options;
    options.vsync = false;
    options.resizable = false;
    int calls = 0;
    options.displayFound = [&] { ++calls; };
    std::string error;
    auto window = SdlWindow::Create(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(calls, 1);
    EXPECT_GT(window->DrawableSize().x, 0);
}

} // namespace
} // namespace Engine
