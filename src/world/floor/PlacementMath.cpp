#include "world/floor/PlacementMath.h"

#include <algorithm>

float PlacementMath::GapFraction(std::vector<float> positions) {
    if (positions.empty()) return kOffset;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    float prev = positions.front();
    for (float q : positions) {
        if (q - prev > kGapThreshold) return prev + kOffset;
        prev = q;
    }
    const float before = positions.front() - kOffset;
    return before < 0.0f ? positions.back() + kOffset : before;
}

int PlacementMath::FirstLeast(const std::vector<int>& counts) {
    if (counts.empty()) return 0;
    return static_cast<int>(std::min_element(counts.begin(), counts.end()) - counts.begin());
}

int PlacementMath::NextSpline(int index, int count, int branch) {
    // The side's own count: a right side with fewer paths than the left
    // must never be sent to an index only the left side has.
    if (2 * index + 2 > count - 1) return count - 1;
    return 2 * index + branch;
}
