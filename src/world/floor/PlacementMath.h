#pragma once

#include <vector>

// Where a new product joins its path: in the first gap wider than
// kGapThreshold after the product before it, else just behind the last one.
class PlacementMath {
public:
    static constexpr float kGapThreshold = 0.075f;
    static constexpr float kOffset = 0.05f;

    // positions: fractions of the products on the chosen path, any order.
    static float GapFraction(std::vector<float> positions);
    // The first index whose count equals the minimum (the first on a tie).
    static int FirstLeast(const std::vector<int>& counts);
    // The next path after the end of path `index` on a side of `count`
    // paths: 2i+1 or 2i+2 (branch = 1 or 2), or the last path when the tree
    // runs out.
    static int NextSpline(int index, int count, int branch);
};
