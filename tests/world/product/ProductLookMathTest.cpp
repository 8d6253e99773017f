/*
 * Compares the look of each level from 1 to 25 with a written-out table; a level beyond it keeps
 * the last look.
 */
#include "world/product/ProductLookMath.h"

#include <gtest/gtest.h>

TEST(ProductLookMathTest, LooksByLevelBandAndTheLevelsThatChangeThem) {
    const int looks[26] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5};
    for (int level = 1; level <= 25; ++level) {
        EXPECT_EQ(ProductLookMath::LookIndex(level), looks[level]) << level;
        // Level 6 goes from look 0 to 1 and counts as a change; level 1 has nothing before it.
        EXPECT_EQ(ProductLookMath::IsLookChange(level), level > 1 && looks[level] != looks[level - 1]) << level;
    }
    EXPECT_EQ(ProductLookMath::LookIndex(30), 5);
}
