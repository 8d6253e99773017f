/*
 * Tracks the enabled cameras and the screen size for the whole process, and picks from them the
 * main camera and the drawing order. OnEnable and OnDisable maintain the list, whose enabling
 * order decides ties in main and AllCameras. View copies the camera's settings, its transform and
 * the shared screen size into a new CameraView on each call.
 */
#include "platform/camera/Camera.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

glm::ivec2 sScreen{1080, 1920};

// The list holds bare pointers and owns nothing, so a camera must leave it through OnDisable
// before it is destroyed.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::ScreenSize(int widthPx, int heightPx) { sScreen = glm::ivec2(std::max(widthPx, 1), std::max(heightPx, 1)); }

glm::ivec2 Camera::ScreenSize() { return sScreen; }

Camera* Camera::main() {
    const auto& cameras = Enabled();
    for (Camera* c : cameras) {
        if (c->gameObject()->CompareTag("MainCamera") && !c->targetTexture) return c;
    }
    for (Camera* c : cameras)
        if (!c->targetTexture) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, because main depends on the list staying in enabling order.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::AddCommandBuffer(CameraEvent /*when*/, CommandBuffer* buffer) {
    // One stage exists: before the opaque image effects, i.e. with the
    // camera's own drawing.
    if (buffer && std::find(mCommandBuffers.begin(), mCommandBuffers.end(), buffer) == mCommandBuffers.end())
        mCommandBuffers.push_back(buffer);
}

void Camera::OnEnable() {
    auto& cameras = Enabled();
    // The check keeps a camera from being listed, and so returned by AllCameras, twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

CameraView Camera::View() const {
    CameraView view;
    view.orthographic = orthographic;
    view.fieldOfViewDeg = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.viewportRect = rect;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    view.ScreenSize(sScreen.x, sScreen.y);
    return view;
}

} // namespace Engine
