#include "backend/window/WindowMath.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WindowMathTest, PointerPointsBecomeDrawablePixels) {
    const struct {
        glm::vec2 point;
        glm::ivec2 window, drawable;
        glm::vec2 pixel;
    } cases[] = {
        {{100, 200}, {540, 960}, {540, 960}, {100, 200}},     // one pixel per point
        {{100, 200}, {540, 960}, {1080, 1920}, {200, 400}},   // a high-density screen
        {{540, 960}, {1080, 960}, {1080, 960}, {540, 960}},   // after widening the window
        {{30, 40}, {600, 800}, {900, 1200}, {45, 60}},        // fractional density
        {{30, 40}, {0, 0}, {0, 0}, {30, 40}},                 // minimised: as it came
    };
    for (const auto& c : cases) {
        const glm::vec2 p = WindowMath::ToDrawable(c.point, c.window, c.drawable);
        EXPECT_FLOAT_EQ(p.x, c.pixel.x) << c.window.x << " -> " << c.drawable.x;
        EXPECT_FLOAT_EQ(p.y, c.pixel.y) << c.window.x << " -> " << c.drawable.x;
    }
    const glm::vec2 finger = WindowMath::FingerToDrawable({0.25f, 0.5f}, {1080, 1920});
    EXPECT_FLOAT_EQ(finger.x, 270.0f);
    EXPECT_FLOAT_EQ(finger.y, 960.0f);
}

TEST(WindowMathTest, TheFirstWindowFollowsTheDensityAndFitsTheDisplay) {
    const glm::ivec2 base{540, 960};
    const struct {
        float pixelScale, dpi;
        glm::ivec2 usable, size;
    } cases[] = {
        {1.0f, 96.0f, {1920, 1040}, {540, 960}},   // an ordinary display
        {1.0f, 0.0f, {1920, 1040}, {540, 960}},    // density unknown
        {1.0f, 105.0f, {1920, 1040}, {540, 960}},  // a desktop's rounding
        {1.0f, 144.0f, {2560, 1560}, {810, 1440}}, // 150 %: half as large again...
        {1.0f, 192.0f, {3840, 2100}, {1080, 1920}},
        {1.0f, 192.0f, {3840, 1400}, {788, 1400}}, // ...but never beyond the display
        {2.0f, 192.0f, {1920, 1040}, {540, 960}},  // pixels already doubled: no more
        {1.0f, 96.0f, {1366, 728}, {410, 728}},    // a small laptop shrinks it
        {1.0f, 96.0f, {0, 0}, {540, 960}},         // usable area unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowMath::FittedSize(base, c.pixelScale, c.dpi, c.usable), c.size)
            << c.pixelScale << " " << c.dpi << " " << c.usable.x << "x" << c.usable.y;
}

} // namespace
} // namespace Engine
