#pragma once

#include "platform/camera/CameraView.h"
#include "platform/render/CommandBuffer.h"
#include "platform/scene/Component.h"
#include "platform/templates/EnumNames.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

// A camera on a scene object: the object's world position and rotation are
// the camera's (looking along +Z). The backend draws the enabled cameras in
// ascending depth; a camera with a background image draws it behind the scene
// (the backend resolves the resource path).
class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f; // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // With alpha above 0 the background is a gradient from backgroundColor at
    // the top of the screen to this at the bottom; otherwise a slight shade
    // around backgroundColor.
    glm::vec4 backgroundColorBottom{0.0f};
    std::string backgroundImage; // resource path; empty for none
    // Drawn into this picture instead of the screen (never the main camera).
    // Such a camera draws its command lists, or, without any, the meshes of
    // the layers in cullingMask (a bit mask) with its replacement shader.
    RenderTexture* targetTexture = nullptr;
    int cullingMask = -1;
    std::string replacementShader;
    std::string replacementTag;

    void SetReplacementShader(std::string shader, std::string tag) {
        replacementShader = std::move(shader);
        replacementTag = std::move(tag);
    }
    void AddCommandBuffer(CameraEvent when, CommandBuffer* buffer);
    void RemoveAllCommandBuffers() { mCommandBuffers.clear(); }
    const std::vector<CommandBuffer*>& CommandBuffers() const { return mCommandBuffers; }

    // The size of the whole screen in pixels, set by the backend (the
    // headless one keeps the default portrait size).
    static void ScreenSize(int widthPx, int heightPx);
    static glm::ivec2 ScreenSize();

    // The enabled camera tagged "MainCamera", else the first enabled one
    // that draws to the screen.
    static Camera* main();
    // Enabled cameras by ascending depth, then by enabling order.
    static std::vector<Camera*> AllCameras();

    // The camera maths as of now.
    CameraView View() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const { return View().WorldToViewportPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(const glm::vec2& screen) const { return View().ScreenPointToRay(screen); }
    float aspect() const { return View().Aspect(); }
    glm::vec4 pixelRect() const { return View().PixelRect(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<CommandBuffer*> mCommandBuffers;
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::CameraClear> {
    static std::span<const std::pair<std::string_view, Engine::CameraClear>> Table() {
        static constexpr std::array<std::pair<std::string_view, Engine::CameraClear>, 3> kTable{
            {{"SolidColor", Engine::CameraClear::SolidColor},
             {"DepthOnly", Engine::CameraClear::DepthOnly},
             {"Nothing", Engine::CameraClear::Nothing}}};
        return kTable;
    }
};
