#pragma once

#include <glm/vec3.hpp>

#include <vector>

// Where a new earn text goes so that it does not cover one already rising:
// two products passing a check point together would otherwise print their
// texts over each other. Texts rise at one pace, so a text moved clear of its
// neighbours stays clear of them.
namespace EarnTextMath {

// A 30-pixel text seen from the game camera (62 units away, 43 degrees of
// view over 960 pixels) is about 1.5 units tall; a short amount ("+8.5K")
// about 3 wide.
constexpr float kLineUnits = 1.6f;
constexpr float kWidthUnits = 3.0f;
// Beyond this many lines above its check point a text would leave its floor:
// it then stays where the last step put it.
constexpr int kMaxLines = 4;

// The position, raised a line at a time while it overlaps one of the others
// (closer than a width across, in x and z, and than a line up or down), at
// most kMaxLines times.
glm::vec3 Stagger(glm::vec3 position, const std::vector<glm::vec3>& others);

} // namespace EarnTextMath
