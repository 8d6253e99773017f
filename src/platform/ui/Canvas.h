#pragma once

#include "platform/scene/Component.h"
#include "platform/templates/EnumNames.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

// How a reference resolution meets a screen of another shape. Matching
// follows the width, the height or a blend (matchWidthOrHeight); Expand
// scales so the whole reference fits on the screen, the spare room going to
// the side that has more, so a portrait layout stays whole in a wide window.
enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

// The top of an interface tree. Overlay canvases cover the screen and draw
// in ascending sortOrder (ties in the order they were enabled); a world-space
// canvas draws at the screen point of a scene object (or of its own world
// position) as seen by a camera, so a panel follows its floor. A canvas below
// another canvas is laid out and drawn as a plain element of the outer one.
//
// With a reference resolution the canvas works in reference units and scales
// them to the screen, matching width (0) or height (1) or a blend between,
// or expanding (see CanvasScaleMode).
class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortOrder = 0;
    glm::vec2 referenceResolution{0.0f, 0.0f}; // 0 = pixels as they are
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // World space: the camera that sees the target (null: the main camera),
    // the object followed (null: this canvas's own object) and an offset in
    // world units from its position.
    Camera* worldCamera = nullptr;
    GameObject* target = nullptr;
    glm::vec3 worldOffset{0.0f};

    float ScaleFactor() const;
    // Screen pixels per reference unit for a screen of `screen` pixels.
    static float ScaleFor(glm::ivec2 screen, glm::vec2 reference, CanvasScaleMode mode, float match);
    // The canvas's own frame on the screen now; false for a world-space
    // canvas whose point is behind its camera (it is then not drawn and not
    // hit).
    bool RootFrame(UiFrame& out) const;
    // Whether this is an outermost canvas (no canvas above it).
    bool IsRoot() const;

    // Enabled outermost canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SyncTransform();
    long long mEnableOrder = 0;
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::CanvasRenderMode> {
    static std::span<const std::pair<std::string_view, Engine::CanvasRenderMode>> Table() {
        static constexpr std::array<std::pair<std::string_view, Engine::CanvasRenderMode>, 2> kTable{
            {{"ScreenSpaceOverlay", Engine::CanvasRenderMode::ScreenSpaceOverlay},
             {"WorldSpace", Engine::CanvasRenderMode::WorldSpace}}};
        return kTable;
    }
};

template <>
struct Engine::EnumNames<Engine::CanvasScaleMode> {
    static std::span<const std::pair<std::string_view, Engine::CanvasScaleMode>> Table() {
        static constexpr std::array<std::pair<std::string_view, Engine::CanvasScaleMode>, 2> kTable{
            {{"MatchWidthOrHeight", Engine::CanvasScaleMode::MatchWidthOrHeight},
             {"Expand", Engine::CanvasScaleMode::Expand}}};
        return kTable;
    }
};
