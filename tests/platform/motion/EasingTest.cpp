/*
 * Checks the easing curves in two ways. A loop over the enum tests what the curves share: ends at
 * 0 and 1, clamping of input outside that range, and a name that parses back to the same value.
 * Single samples then tell the shapes apart.
 */
#include "platform/motion/Easing.h"

#include <gtest/gtest.h>

using Engine::Ease;
using Engine::Easing;

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneAndNamesRoundTrip) {
    // The cast relies on the enum values running from 0 to kCount - 1 without gaps.
    for (int i = 0; i < Easing::kCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -3.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 7.0f), 1.0f);
        auto parsed = Easing::Parse(Easing::Name(ease));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, ease);
    }
    EXPECT_FALSE(Easing::Parse("OutQuadratic").has_value());
}

TEST(EasingTest, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);  // pulls back first
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f); // overshoots
    // The usual bounce formula gives 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 here.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}
