#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Painter2D;
class RenderQueue;

// The sample factory drawn by the render demo, the screenshot test and the
// render benchmark: a stack of floors seen from the side with products
// walking their belts, a stair, coin piles, a car, floating panels and a top
// bar. Everything is a pure function of the time, so a frame is reproducible.
class DemoScene {
public:
    static constexpr int kFloors = 4;
    static constexpr int kProductsPerFloor = 6;

    // Camera and instances of the frame at `timeSecs` for a surface of the
    // given pixel size.
    void Build(RenderQueue& queue, float timeSecs, glm::ivec2 drawableSize);
    // The 2D over it: top bar, world-anchored floor panels, bottom buttons.
    void Paint(Painter2D& painter, float timeSecs, glm::ivec2 drawableSize) const;

private:
    // World point to drawable pixels with the camera of the last Build.
    glm::vec2 ToScreen(const glm::vec3& world, glm::ivec2 drawableSize) const;

    glm::mat4 mViewProjection{1.0f};
};

} // namespace Engine
