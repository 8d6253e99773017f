#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Kiln {

// The flying reward's curves, in layout units (the screen centre is the
// origin, x to the right, y up; the window scales them to the interface).
class FlyPathMath {
public:
    static constexpr int kPathPoints = 5;

    // The control points of a swing from start to end: the start itself, then
    // five points that climb a fifth above the start's height and wobble up
    // and down by 0.05..0.15 in turn, the last being the end.
    static std::vector<glm::vec3> SwingPath(glm::vec3 start, glm::vec3 end);

    // A rest point from the list other than the current one (any when every
    // point is the current one, so a list of one cannot loop forever).
    static glm::vec3 NextRestPoint(const std::vector<glm::vec3>& points, glm::vec3 current);
};

} // namespace Kiln
