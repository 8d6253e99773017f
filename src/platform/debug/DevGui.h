#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace Engine {

// A rectangle of the developer overlay: top-left corner and size.
struct DevRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    bool operator==(const DevRect&) const = default;
};

// Immediate-mode developer widgets. Positions are overlay pixels, top-left
// origin, of a screen kOverlayWidth wide; the backend scales them to the
// window, so the overlay keeps its layout on any window size.
class DevGui {
public:
    static constexpr float kOverlayWidth = 1080.0f;

    virtual ~DevGui() = default;
    // The screen in overlay pixels.
    virtual glm::vec2 ScreenSize() const = 0;
    // A button filling the rectangle; true in the refresh it was pressed.
    virtual bool Button(const DevRect& rect, std::string_view label) = 0;
    // One line of text from its top-left corner.
    virtual void Text(glm::vec2 topLeft, std::string_view text) = 0;
    // A text centred on a point (a screen position from the camera's
    // world-to-screen, converted by ToOverlay).
    virtual void Label(glm::vec2 centre, std::string_view text, float fontPx, glm::vec4 colour) = 0;
    // A camera screen point (pixels, bottom-left origin) in overlay pixels.
    virtual glm::vec2 ToOverlay(glm::vec2 screenPoint) const = 0;
};

} // namespace Engine
