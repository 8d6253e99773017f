/*
 * Lays developer buttons and texts over the frame through one ImGui window that lives as long as
 * the object. Callers give overlay coordinates, and each method multiplies them by mScale to reach
 * drawable pixels; ToOverlay goes the other way for pointer positions. ImGui handles the buttons'
 * background and input, while Painter2D draws the words into the same window's draw list.
 */
#include "backend/ui/ImGuiDevGui.h"

#include <imgui.h>

#include <glm/common.hpp>

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// Pixel height of overlay text on a 1080-wide overlay.
constexpr float kTextPx = 28.0f;

ImVec2 Im(glm::vec2 v) { return ImVec2(v.x, v.y); }

} // namespace

// The size is kept at 1 or more so the scale stays above zero; ScreenSize and ToOverlay divide by
// it.
ImGuiDevGui::ImGuiDevGui(glm::ivec2 drawableSize, const PainterFonts& fonts)
    : mFonts(fonts), mDrawable(glm::max(glm::vec2(drawableSize), glm::vec2(1.0f))) {
    mScale = mDrawable.x / kOverlayWidth;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(Im(mDrawable));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.12f, 0.12f, 0.16f, 0.82f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.25f, 0.25f, 0.34f, 0.9f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.36f, 0.36f, 0.5f, 0.95f));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 1.0f, 1.0f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f * mScale);
    ImGui::Begin("##developer", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
}

Painter2D ImGuiDevGui::WindowPainter() const { return Painter2D(ImGui::GetWindowDrawList(), mFonts); }

// The window ends before the styles are popped, and the counts must match the constructor's
// pushes: one variable and four colours.
ImGuiDevGui::~ImGuiDevGui() {
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
}

// Ids follow the order of calls, and ImGui follows a press by id from frame to frame, so buttons
// should come in a steady order.
bool ImGuiDevGui::Button(const DevRect& rect, std::string_view label) {
    // Commands may share a name; each button still needs an id of its own.
    ImGui::PushID(mNextId++);
    ImGui::SetCursorScreenPos(Im(rect.min * mScale));
    // Two pixels less than asked leave a gap between touching buttons.
    const glm::vec2 size = rect.size * mScale - glm::vec2(2.0f);
    const bool pressed = ImGui::Button("##command", Im(size));
    ImGui::PopID();
    TextStyle style;
    style.size = kTextPx * mScale;
    style.align = TextAlign::Center;
    style.vAlign = TextVAlign::Middle;
    WindowPainter().Text(label, rect.min * mScale + size * 0.5f, style);
    return pressed;
}

void ImGuiDevGui::Text(glm::vec2 topLeft, std::string_view text) {
    const glm::vec2 at = topLeft * mScale;
    Painter2D painter = WindowPainter();
    const float px = kTextPx * mScale;
    const glm::vec2 size = painter.MeasureText(text, px);
    // A dark backing keeps the line readable over any part of the game.
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(at.x - 4.0f, at.y - 2.0f), ImVec2(at.x + size.x + 4.0f, at.y + size.y + 2.0f),
                                              IM_COL32(20, 20, 28, 190), 4.0f);
    TextStyle style;
    style.size = px;
    painter.Text(text, at, style);
}

void ImGuiDevGui::Label(glm::vec2 centre, std::string_view text, float fontPx, glm::vec4 colour) {
    TextStyle style;
    style.size = fontPx * mScale;
    style.colour = colour;
    style.align = TextAlign::Center;
    style.vAlign = TextVAlign::Middle;
    style.shadow = true;
    WindowPainter().Text(text, centre * mScale, style);
}

// Screen points count up from the bottom, overlay points down from the top. With a drawable 800
// high and a scale of 0.5, (100, 200) becomes (200, 1200).
glm::vec2 ImGuiDevGui::ToOverlay(glm::vec2 screenPoint) const {
    return glm::vec2(screenPoint.x, mDrawable.y - screenPoint.y) / mScale;
}

} // namespace Engine
