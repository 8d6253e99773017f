#pragma once

#include "backend/ui/Painter2D.h"
#include "platform/debug/DevGui.h"

#include <glm/vec2.hpp>

namespace Engine {

// The developer widgets as plain ImGui widgets: one borderless, see-through
// ImGui window over the whole frame, begun on construction and ended on
// destruction, inside the 2D layer's frame. Overlay pixels are scaled by
// the window's width over DevGui::kOverlayWidth, fonts with them. Texts are
// drawn in the interface's own fonts, so command names in any script read.
class ImGuiDevGui final : public DevGui {
public:
    ImGuiDevGui(glm::ivec2 drawableSize, const PainterFonts& fonts);
    ~ImGuiDevGui() override;
    ImGuiDevGui(const ImGuiDevGui&) = delete;
    ImGuiDevGui& operator=(const ImGuiDevGui&) = delete;

    glm::vec2 ScreenSize() const override { return mDrawable / mScale; }
    bool Button(const DevRect& rect, std::string_view label) override;
    void Text(glm::vec2 topLeft, std::string_view text) override;
    void Label(glm::vec2 centre, std::string_view text, float fontPx, glm::vec4 colour) override;
    glm::vec2 ToOverlay(glm::vec2 screenPoint) const override;

private:
    // Text over the overlay window's own draw list, above its buttons.
    Painter2D WindowPainter() const;

    PainterFonts mFonts;
    glm::vec2 mDrawable;
    float mScale = 1.0f;
    int mNextId = 0;
};

} // namespace Engine
