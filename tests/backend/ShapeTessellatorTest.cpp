#include "GlStage.h"

#include "backend/render/RenderQueue.h"
#include "backend/ui/UiDrawListPainter.h"
#include "platform/ui/UiDrawList.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const FrameImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// Signed distance from a pixel's centre to a rounded rectangle's outline,
// negative inside.
float RoundedDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
    const glm::vec2 q = glm::abs(p - centre) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

class ShapeTessellatorTest : public GlStageTest {};

// A translucent fill shows every fault of a tessellation: a pixel covered by
// two pieces is darker, a pixel between pieces stays white.
TEST_F(ShapeTessellatorTest, TranslucentRoundedShapesCoverEveryPixelExactlyOnce) {
    struct Case {
        glm::vec2 min, max;
        float radius;
    };
    const Case cases[] = {
        {{100, 100}, {300, 220}, 24.0f}, // wider than tall
        {{100, 100}, {180, 400}, 30.0f}, // taller than wide
        {{100, 100}, {300, 160}, 30.0f}, // a pill: no side bands
        {{100, 100}, {164, 164}, 32.0f}, // a circle made of corners
        {{100, 100}, {300, 200}, 200.0f}, // radius clamped to half the height
    };
    for (const Case& c : cases) {
        const FrameImage image = Draw([&](Painter2D& painter) { painter.FillRoundedRect(c.min, c.max, {0, 0, 0, 0.5f}, c.radius); });
        const float radius = std::min(c.radius, std::min(c.max.x - c.min.x, c.max.y - c.min.y) * 0.5f);
        int inside = 0;
        for (int y = 80; y < 420; ++y)
            for (int x = 80; x < 320; ++x) {
                const float d = RoundedDistance({x + 0.5f, y + 0.5f}, c.min, c.max, radius);
                const Rgb p = At(image, x, y);
                if (d < -1.0f) {
                    ++inside;
                    ASSERT_NEAR(p.r, 128, 2) << "inside at " << x << "," << y << " radius " << c.radius;
                } else if (d > 1.0f) {
                    ASSERT_EQ(p.r, 255) << "outside at " << x << "," << y << " radius " << c.radius;
                } else {
                    // The fringe blends between the two, never beyond.
                    ASSERT_GE(p.r, 126) << "edge at " << x << "," << y << " radius " << c.radius;
                }
            }
        EXPECT_GT(inside, 1000);
    }
}

// Straight edges carry no fringe; the arcs' fringe must still end where the
// straight edge starts, even for a rectangle laid out on half pixels.
TEST_F(ShapeTessellatorTest, StraightEdgesMeetTheArcsWithoutANotch) {
    const glm::vec2 min(100.5f, 100.5f), max(300.5f, 220.5f);
    const float radius = 24.0f;
    const FrameImage image = Draw([&](Painter2D& painter) { painter.FillRoundedRect(min, max, {0, 0, 0, 1}, radius); });
    const int middle = 200;
    for (int y = 97; y < 105; ++y) {
        const int expected = At(image, middle, y).r;
        // Along the top edge from just past the arc on both sides.
        for (int x = static_cast<int>(min.x + radius) + 1; x < static_cast<int>(max.x - radius) - 1; ++x)
            ASSERT_EQ(At(image, x, y).r, expected) << x << "," << y;
    }
    // A whole row is covered or not: no half-blended rows along the edges.
    for (int y = 97; y < 105; ++y) {
        const int v = At(image, middle, y).r;
        EXPECT_TRUE(v == 0 || v == 255) << "row " << y << " is " << v;
    }
}

TEST_F(ShapeTessellatorTest, CirclesStayRoundWhereTheyWereAsked) {
    const glm::vec2 centre(200.3f, 300.7f);
    const float radius = 40.0f;
    const FrameImage image = Draw([&](Painter2D& painter) { painter.FillCircle(centre, radius, {0, 0, 0, 1}); });
    float covered = 0.0f;
    for (int y = 250; y < 350; ++y)
        for (int x = 150; x < 250; ++x) {
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) - radius;
            const Rgb p = At(image, x, y);
            if (d < -1.0f) {
                ASSERT_EQ(p.r, 0) << x << "," << y;
            } else if (d > 1.0f) {
                ASSERT_EQ(p.r, 255) << x << "," << y;
            }
            covered += 1.0f - static_cast<float>(p.r) / 255.0f;
        }
    EXPECT_NEAR(covered, 3.14159265f * radius * radius, 0.01f * 3.14159265f * radius * radius);
}

TEST_F(ShapeTessellatorTest, RoundedPictureKeepsItsMappingAndLosesItsCorners) {
    // Left half red, right half blue.
    FrameImage picture;
    picture.width = 4;
    picture.height = 1;
    picture.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const uint32_t texture = sRenderer->CreateTexture(picture);
    ASSERT_NE(texture, 0u);
    const FrameImage image =
        Draw([&](Painter2D& painter) { painter.ImageRounded(texture, {100, 100}, {300, 200}, 30.0f); });
    sRenderer->DestroyTexture(texture);
    const Rgb left = At(image, 110, 150), right = At(image, 290, 150);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    // Corners are cut, the straight edges are not.
    for (const glm::ivec2 corner : {glm::ivec2(101, 101), glm::ivec2(298, 101), glm::ivec2(101, 198), glm::ivec2(298, 198)}) {
        const Rgb p = At(image, corner.x, corner.y);
        EXPECT_EQ(p.r + p.g + p.b, 3 * 255) << corner.x << "," << corner.y;
    }
    EXPECT_GT(At(image, 150, 100).r, 240);
    EXPECT_LT(At(image, 150, 100).b, 15);
}

// Pies of a rectangle: straight edges out to the rectangle's border, every
// corner the sweep passes included, nothing beyond the sweep.
TEST_F(ShapeTessellatorTest, RadialFillOfARectangleCoversItsSweepOnly) {
    struct Case {
        float amount;
        bool clockwise;
        bool quadrants[4]; // top right, bottom right, bottom left, top left
    };
    const Case cases[] = {
        {0.25f, true, {true, false, false, false}},
        {0.75f, true, {true, true, true, false}},
        {0.5f, false, {false, false, true, true}},
        {1.0f, true, {true, true, true, true}},
    };
    const UiRect rect{100, 100, 300, 200};
    for (const Case& c : cases) {
        const FrameImage image = Draw([&](Painter2D& painter) {
            UiDrawListPainter ui(painter, nullptr);
            UiDrawCmd cmd;
            cmd.rect = rect;
            cmd.colour = {0, 0, 0, 1};
            cmd.fillMethod = FillMethod::Radial360;
            cmd.fillAmount = c.amount;
            cmd.fillOrigin = 2; // top
            cmd.fillClockwise = c.clockwise;
            ui.Draw(cmd);
        });
        // Points well inside each quadrant, corners included.
        const glm::ivec2 probes[4][2] = {{{390, 105}, {300, 150}},
                                         {{390, 295}, {300, 250}},
                                         {{110, 295}, {200, 250}},
                                         {{110, 105}, {200, 150}}};
        for (int q = 0; q < 4; ++q)
            for (const glm::ivec2& p : probes[q])
                EXPECT_EQ(At(image, p.x, p.y).r, c.quadrants[q] ? 0 : 255)
                    << "amount " << c.amount << " quadrant " << q << " at " << p.x << "," << p.y;
        EXPECT_EQ(At(image, 99, 150).r, 255);
        EXPECT_EQ(At(image, 401, 150).r, 255);
    }
}

} // namespace
} // namespace Engine
