/*
 * Converts between world positions, viewport fractions, screen pixels and rays for one camera.
 * PixelRect and HalfExtents are the base of it all: the first gives the pixels drawn to, the
 * second the size of the view, and the point conversions go through normalised coordinates from -1
 * to 1 between them. Results are computed from the public fields on each call, so a changed field
 * takes effect at once and nothing needs refreshing.
 */
#include "platform/camera/CameraView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

void CameraView::ScreenSize(int widthPx, int heightPx) {
    // At least one pixel each way, so a minimised window cannot give an empty screen.
    mScreen = glm::ivec2(std::max(widthPx, 1), std::max(heightPx, 1));
}

glm::vec4 CameraView::PixelRect() const {
    glm::vec2 screen(mScreen);
    // Clamped into the screen the way a viewport rect partly off screen is.
    float x0 = std::clamp(viewportRect.x, 0.0f, 1.0f);
    float y0 = std::clamp(viewportRect.y, 0.0f, 1.0f);
    // The far edge is clamped on its own, so a rect partly off screen shrinks instead of shifting:
    // x -0.25 with width 0.5 gives edges 0 and 0.25, which is 270 pixels of a 1080 wide screen.
    float x1 = std::clamp(viewportRect.x + viewportRect.z, 0.0f, 1.0f);
    float y1 = std::clamp(viewportRect.y + viewportRect.w, 0.0f, 1.0f);
    return glm::vec4(x0 * screen.x, y0 * screen.y, std::max(x1 - x0, 0.0f) * screen.x,
                     std::max(y1 - y0, 0.0f) * screen.y);
}

float CameraView::Aspect() const {
    glm::vec4 rect = PixelRect();
    // An empty rectangle counts as square, which avoids dividing by zero.
    return rect.w > 0.0f && rect.z > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::vec2 CameraView::HalfExtents() const {
    float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfViewDeg) * 0.5f);
    return glm::vec2(halfHeight * Aspect(), halfHeight);
}

glm::mat4 CameraView::ViewMatrix() const {
    // Camera-to-world with the Z axis flipped to the GL habit, inverted.
    glm::mat4 camToWorld = glm::mat4_cast(rotation);
    // Negating the third column makes forward the negative eye Z: a point 5 units ahead of the
    // camera gets an eye Z of -5.
    camToWorld[2] = -camToWorld[2];
    camToWorld[3] = glm::vec4(position, 1.0f);
    return glm::inverse(camToWorld);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    glm::vec2 half = HalfExtents();
    if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfViewDeg), Aspect(), nearClip, farClip);
}

glm::vec3 CameraView::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 d = world - position;
    float x = glm::dot(d, Right());
    float y = glm::dot(d, Up());
    float z = glm::dot(d, Forward());
    glm::vec2 half = HalfExtents();
    glm::vec2 ndc;
    if (orthographic) {
        ndc = glm::vec2(x / half.x, y / half.y);
    } else {
        // Points behind the camera mirror through it, as with any projection;
        // z < 0 tells the caller.
        float depth = std::abs(z) > 1e-6f ? z : 1e-6f;
        ndc = glm::vec2(x / (depth * half.x), y / (depth * half.y));
    }
    return glm::vec3(ndc * 0.5f + 0.5f, z);
}

glm::vec3 CameraView::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec3 vp = WorldToViewportPoint(world);
    glm::vec4 rect = PixelRect();
    return glm::vec3(rect.x + vp.x * rect.z, rect.y + vp.y * rect.w, vp.z);
}

glm::vec2 CameraView::ScreenToNdc(glm::vec2 screen) const {
    glm::vec4 rect = PixelRect();
    // An empty rectangle is treated as one pixel wide here to keep the division finite.
    float w = rect.z > 0.0f ? rect.z : 1.0f;
    float h = rect.w > 0.0f ? rect.w : 1.0f;
    return glm::vec2((screen.x - rect.x) / w * 2.0f - 1.0f, (screen.y - rect.y) / h * 2.0f - 1.0f);
}

glm::vec3 CameraView::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec2 ndc = ScreenToNdc(glm::vec2(screen));
    glm::vec2 half = HalfExtents();
    float depth = screen.z;
    // Perspective extents are for distance 1 and grow with depth. With a 90 degree field of view
    // half.y is 1, so a point halfway up the upper half (ndc.y 0.5) at depth 10 lies 5 units above
    // the axis.
    glm::vec2 offset = orthographic ? ndc * half : ndc * half * depth;
    return position + Right() * offset.x + Up() * offset.y + Forward() * depth;
}

Ray CameraView::ScreenPointToRay(glm::vec2 screen) const {
    glm::vec2 ndc = ScreenToNdc(screen);
    glm::vec2 half = HalfExtents();
    Ray ray;
    if (orthographic) {
        ray.origin = position + Right() * (ndc.x * half.x) + Up() * (ndc.y * half.y) + Forward() * nearClip;
        ray.direction = Forward();
    } else {
        // Left unnormalised on purpose for the origin below: its forward part is exactly 1, so dir
        // * nearClip ends on the near plane at any screen point, while the unit direction would
        // fall short of it towards the edges.
        glm::vec3 dir = Forward() + Right() * (ndc.x * half.x) + Up() * (ndc.y * half.y);
        ray.direction = glm::normalize(dir);
        // From the near plane, where a renderer's picking ray starts.
        ray.origin = position + dir * nearClip;
    }
    return ray;
}

std::optional<glm::vec3> CameraView::ScreenToPlane(glm::vec2 screen, glm::vec3 planePoint,
                                                    glm::vec3 planeNormal) const {
    Ray ray = ScreenPointToRay(screen);
    float denom = glm::dot(ray.direction, planeNormal);
    if (std::abs(denom) < 1e-6f) return std::nullopt;
    // The length of planeNormal cancels out in this quotient, but it does scale the parallel test
    // above.
    float t = glm::dot(planePoint - ray.origin, planeNormal) / denom;
    // Distance is counted from the ray's origin on the near plane, so a hit between the camera and
    // that plane is refused too.
    if (t < 0.0f) return std::nullopt;
    return ray.PointAt(t);
}

} // namespace Engine
