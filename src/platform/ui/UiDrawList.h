#pragma once

#include "platform/render/MeshKind.h"
#include "platform/ui/UiEnums.h"
#include "platform/ui/UiRect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A piece of text in one colour.
struct UiTextRun {
    std::string text;
    glm::vec4 colour{1.0f};
    bool operator==(const UiTextRun&) const = default;
};

enum class UiDrawKind {
    Quad,     // a filled rectangle, a picture or a code-drawn shape
    Text,     // runs laid out in the rectangle at the alignment
    PushClip, // clip everything until the matching PopClip to rect
    PopClip,
    Model,    // 3D shapes seen through a small camera inside rect
};

// One shape of a Model step, in the stage's own space.
struct UiModelPart {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 local{1.0f};
    glm::vec4 colour{1.0f};
};

// One drawing step. Rectangles are in screen pixels with the origin at the
// top-left and y downwards, as the backend draws; colours carry every
// opacity above them already (canvas groups, tints).
struct UiDrawCmd {
    UiDrawKind kind = UiDrawKind::Quad;
    UiRect rect;
    glm::vec4 colour{1.0f};
    const GameObject* source = nullptr; // the element, for diagnostics

    // Quad
    std::string sprite; // resource path of a picture; empty for none
    VectorSprite shape = VectorSprite::None;
    float cornerRadius = 0.0f; // pixels, RoundRect
    // The part of the picture shown, as texture coordinates with (0,0) at
    // its top-left; horizontal and vertical fills are already applied to
    // rect and uv.
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Radial fills are the backend's: a pie of fillAmount x 360 degrees,
    // starting at fillOrigin (0 bottom, 1 right, 2 top, 3 left).
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text
    std::vector<UiTextRun> runs;
    float fontSize = 0.0f; // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    // Model: the shapes, and how the stage's camera frames them (world units
    // seen from bottom to top, the point looked at, the downward tilt).
    std::vector<UiModelPart> model;
    float modelViewHeight = 4.0f;
    glm::vec3 modelLookAt{0.0f};
    float modelPitchDeg = 0.0f;
};

// Everything the interface shows this frame, in drawing order: outermost
// canvases by sort order, each tree in hierarchy order (a parent before its
// children), clips properly nested.
class UiDrawList {
public:
    // Lays out and walks every enabled canvas.
    static UiDrawList Build();

    const std::vector<UiDrawCmd>& Commands() const { return mCommands; }
    std::vector<UiDrawCmd>& Commands() { return mCommands; }
    void Add(UiDrawCmd cmd) { mCommands.push_back(std::move(cmd)); }
    void Clear() { mCommands.clear(); }

    // From the interface's bottom-left space to the backend's top-left one.
    static UiRect ToTopLeft(const UiRect& r, float screenHeight) { return {r.x, screenHeight - r.yMax(), r.w, r.h}; }

private:
    std::vector<UiDrawCmd> mCommands;
};

} // namespace Engine
