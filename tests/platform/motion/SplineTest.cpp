/*
 * Checks that a Catmull-Rom curve is measured by distance travelled and that a cursor walks it at
 * a steady speed. Curves are built from literal points or from Circle, then positions, tangents
 * and lengths are compared within tolerances that widen where the curve only approximates a shape.
 * The cursor is given the address of a spline, so that spline is declared before it and destroyed
 * after it.
 */
#include "platform/motion/CatmullRomSpline.h"
#include "platform/motion/SplineCursor.h"
#include "support/GlmExpect.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// The last point stops one step short of the first: 12 points lie 30 degrees apart and end at 330.
// The caller closes the loop through the spline's second argument, so no point is repeated.
std::vector<glm::vec3> Circle(float radius, int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
    }
    return points;
}

} // namespace

TEST(SplineTest, StraightPointsGiveAStraightPathOfTheirLength) {
    // Unevenly spaced, so a parameter-based (not arc-length) lookup would be off.
    CatmullRomSpline spline({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(spline.Length(), 10.0f, 1e-3f);
    for (float f : {0.0f, 0.15f, 0.5f, 0.83f, 1.0f}) {
        // At f = 0.15 the expected x is 1.5, already in the second span. Splitting the parameter
        // evenly over the three spans would still be in the first, below x = 1.
        ExpectNear(spline.PositionAt(f), glm::vec3(10.0f * f, 0, 0), 2e-4f);
        ExpectNear(spline.TangentAt(f), glm::vec3(1, 0, 0), 1e-3f);
    }
}

TEST(SplineTest, ArcLengthOfACircleAndEvenSpacing) {
    const float r = 5.0f;
    CatmullRomSpline spline(Circle(r, 12), true);
    EXPECT_NEAR(spline.Length(), glm::two_pi<float>() * r, 0.02f * r);
    // Equal steps of fraction are equal distances along the curve.
    const int steps = 48;
    float expectedStep = spline.Length() / steps;
    for (int i = 0; i < steps; ++i) {
        glm::vec3 a = spline.PositionAt(static_cast<float>(i) / steps);
        glm::vec3 b = spline.PositionAt(static_cast<float>(i + 1) / steps);
        // This measures the chord, not the arc. With 48 steps around the circle the two differ by
        // less than 0.1 percent, well inside the 2 percent allowed.
        EXPECT_NEAR(glm::length(b - a), expectedStep, expectedStep * 0.02f) << i;
        EXPECT_NEAR(glm::length(a), r, 0.03f * r) << i;
    }
    ExpectNear(spline.PositionAt(1.0f), spline.PositionAt(0.0f), 1e-3f); // closed
}

TEST(SplineTest, PassesThroughEveryControlPoint) {
    std::vector<glm::vec3> pts{{0, 0, 0}, {2, 1, 0}, {3, 3, 1}, {6, 3, 2}, {6, 0, 4}};
    CatmullRomSpline spline(pts);
    for (size_t i = 0; i + 1 < pts.size(); ++i) ExpectNear(spline.EvaluateSpan(i, 0.0f), pts[i], 1e-5f);
    // Five points make four spans, so the last point starts no span and is reached only as the end
    // of span 3.
    ExpectNear(spline.EvaluateSpan(pts.size() - 2, 1.0f), pts.back(), 1e-5f);
    ExpectNear(spline.PositionAt(0.0f), pts.front(), 1e-5f);
    ExpectNear(spline.PositionAt(1.0f), pts.back(), 1e-4f);
}

TEST(SplineTest, DegeneratePathsAreSafe) {
    CatmullRomSpline empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    ExpectNear(empty.PositionAt(0.5f), glm::vec3(0.0f), 0.0f);

    CatmullRomSpline single({{1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(single.Points().size(), 1u);
    ExpectNear(single.PositionAt(0.7f), glm::vec3(1, 2, 3), 0.0f);
    // A single remaining point has no direction, so the tangent is exactly zero rather than a
    // normalized zero vector, which would be NaN.
    ExpectNear(single.TangentAt(0.7f), glm::vec3(0.0f), 0.0f);

    // Repeated authored points collapse instead of making a cusp or NaN.
    CatmullRomSpline dup({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    EXPECT_NEAR(dup.Length(), 8.0f, 1e-3f);
    // Comparisons with NaN are false, so a simple clamp can let it through. The test asks for a
    // real number, not for a particular place on the path.
    glm::vec3 mid = dup.PositionAt(std::nanf(""));
    EXPECT_FALSE(std::isnan(mid.x));
}

TEST(SplineTest, CursorMovesAtItsSpeedAndHoldsAtTheEnd) {
    CatmullRomSpline spline({{0, 0, 0}, {4, 0, 0}, {4, 0, 6}});
    SplineCursor cursor;
    cursor.Advance(1.0f); // no path: nothing moves
    EXPECT_EQ(cursor.Frac(), 0.0f);
    cursor.SetPath(&spline);
    cursor.Speed(2.0f);
    cursor.Advance(1.0f);
    EXPECT_NEAR(cursor.Frac() * spline.Length(), 2.0f, 1e-4f);
    // Another 10 seconds at speed 2 is 20 units, far more than this path holds. The fraction must
    // stop at exactly 1, hence the exact comparison.
    for (int i = 0; i < 100; ++i) cursor.Advance(0.1f);
    EXPECT_EQ(cursor.Frac(), 1.0f);
    EXPECT_TRUE(cursor.IsAtEnd());
    ExpectNear(cursor.Sample().position, glm::vec3(4, 0, 6), 1e-3f);
    ExpectNear(cursor.Sample().tangent, glm::vec3(0, 0, 1), 0.05f);
    cursor.Speed(-3.0f);
    for (int i = 0; i < 100; ++i) cursor.Advance(0.1f);
    EXPECT_EQ(cursor.Frac(), 0.0f);
    // The search hint must not leave a stale row behind after a jump.
    cursor.Frac(0.5f);
    ExpectNear(cursor.Sample().position, spline.PositionAt(0.5f), 1e-5f);
}
