/*
 * Raises a new text clear of those it would overlap, one conflict at a time, searching the whole
 * list again from each new height.
 */
#include "world/fx/EarnTextMath.h"

#include <cmath>

namespace EarnTextMath {

namespace {

const glm::vec3* FirstCovered(const glm::vec3& position, const std::vector<glm::vec3>& others) {
    for (const glm::vec3& other : others) {
        if (std::abs(position.x - other.x) >= kWidthUnits || std::abs(position.z - other.z) >= kWidthUnits) continue;
        if (std::abs(position.y - other.y) >= kLineUnits) continue;
        return &other;
    }
    return nullptr;
}

} // namespace

glm::vec3 Stagger(glm::vec3 position, const std::vector<glm::vec3>& others) {
    for (int line = 0; line < kMaxLines; ++line) {
        const glm::vec3* covered = FirstCovered(position, others);
        if (!covered) break;
        // The covered text sets the height: over one at y 2.0, a text at 2.5 moves to 3.6.
        position.y = covered->y + kLineUnits;
    }
    return position;
}

} // namespace EarnTextMath
