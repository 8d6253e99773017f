#include "world/floor/PlacementMath.h"

#include <gtest/gtest.h>

TEST(PlacementMathTest, NewcomerLandsInTheFirstWideGapOrBehindTheQueue) {
    struct Case {
        std::vector<float> positions;
        float expected;
    };
    for (const Case& c : std::vector<Case>{
             {{0.10f, 0.15f, 0.40f}, 0.20f}, // the gap after 0.15
             {{0.40f, 0.10f, 0.15f}, 0.20f}, // any order
             {{0.02f, 0.06f}, 0.11f},        // no wide gap; in front would be negative
             {{0.30f, 0.35f}, 0.25f},        // no wide gap: just behind the first
             {{0.5f, 0.5f, 0.55f}, 0.45f},   // duplicates count once
             {{}, 0.05f},
         }) {
        EXPECT_NEAR(PlacementMath::GapFraction(c.positions), c.expected, 1e-6f) << c.positions.size();
    }
}

TEST(PlacementMathTest, SideAndPathChoiceTakesTheFirstLeastUsed) {
    EXPECT_EQ(PlacementMath::FirstLeast({3, 2}), 1); // three left, two right: right
    EXPECT_EQ(PlacementMath::FirstLeast({2, 2}), 0); // a tie goes left
    EXPECT_EQ(PlacementMath::FirstLeast({1, 0, 0, 2}), 1);
}

TEST(PlacementMathTest, BranchesFollowTheTreeOfTheProductsOwnSide) {
    // Four paths: 0 leads to 1 or 2, both lead to 3.
    EXPECT_EQ(PlacementMath::NextSpline(0, 4, 1), 1);
    EXPECT_EQ(PlacementMath::NextSpline(0, 4, 2), 2);
    EXPECT_EQ(PlacementMath::NextSpline(1, 4, 1), 3);
    EXPECT_EQ(PlacementMath::NextSpline(2, 4, 2), 3);
    // A right side of two paths next to a left side of three: its own last
    // path, never the left side's index 2.
    EXPECT_EQ(PlacementMath::NextSpline(0, 2, 2), 1);
    EXPECT_EQ(PlacementMath::NextSpline(0, 3, 2), 2);
}
