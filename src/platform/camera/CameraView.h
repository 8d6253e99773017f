#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit
    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// The maths of one camera. Conventions of the engine: a camera looks along
// its local +Z with +Y up and +X to the right; screen points are pixels with
// the origin at the bottom-left corner of the screen, y upwards, and a third
// coordinate that is the distance in front of the camera along its forward
// axis (world units). Input layers that get top-left pointer positions flip y
// once at the boundary.
class CameraView {
public:
    bool orthographic = false;
    float fieldOfViewDeg = 60.0f; // vertical
    float orthographicSize = 5.0f; // half of the visible height, world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Normalised part of the screen this camera draws to (x, y, width, height).
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};

    void ScreenSize(int widthPx, int heightPx);
    glm::ivec2 ScreenSize() const { return mScreen; }

    // The camera's pixel rectangle (x, y, width, height).
    glm::vec4 PixelRect() const;
    float Aspect() const; // width / height of the pixel rectangle

    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }

    // For the renderer, in the GL habit (eye space looks down -Z; clip space
    // [-1, 1]); WorldToScreenPoint agrees with Projection x View.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const; // x, y in [0, 1] inside
    // screen.z is the distance in front of the camera; 0 on a perspective
    // camera gives the camera position.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // Where the ray through a screen point meets the plane through
    // planePoint with the given normal; none when parallel or behind.
    std::optional<glm::vec3> ScreenToPlane(glm::vec2 screen, glm::vec3 planePoint, glm::vec3 planeNormal) const;

private:
    // Half-extents of the view at unit distance (perspective) or absolute
    // (orthographic).
    glm::vec2 HalfExtents() const;
    glm::vec2 ScreenToNdc(glm::vec2 screen) const;

    glm::ivec2 mScreen{1080, 1920};
};

} // namespace Engine
