#include "backend/ui/ImGuiDevGui.h"

#include <imgui.h>

#include <glm/common.hpp>

#include <algorithm>
#include <string>

namespace Engine {

namespace {

ImVec2 Im(glm::vec2 v) { return ImVec2(v.x, v.y); }

ImU32 Colour(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

} // namespace

ImGuiDevGui::ImGuiDevGui(glm::ivec2 drawableSize) : mDrawable(glm::max(glm::vec2(drawableSize), glm::vec2(1.0f))) {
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
    // The interface font is large; the overlay's text shrinks with its cells.
    ImGui::SetWindowFontScale(std::clamp(mScale, 0.4f, 1.5f));
}

ImGuiDevGui::~ImGuiDevGui() {
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
}

bool ImGuiDevGui::Button(const DevRect& rect, std::string_view label) {
    // Commands may share a name; each button still needs an id of its own.
    ImGui::PushID(mNextId++);
    ImGui::SetCursorScreenPos(Im(rect.min * mScale));
    const bool pressed = ImGui::Button(std::string(label).c_str(), Im(rect.size * mScale - glm::vec2(2.0f)));
    ImGui::PopID();
    return pressed;
}

void ImGuiDevGui::Text(glm::vec2 topLeft, std::string_view text) {
    const ImVec2 at = Im(topLeft * mScale);
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    // A dark backing keeps the line readable over any part of the game.
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(at.x - 4.0f, at.y - 2.0f), ImVec2(at.x + size.x + 4.0f, at.y + size.y + 2.0f),
                                              IM_COL32(20, 20, 28, 190), 4.0f);
    ImGui::SetCursorScreenPos(at);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void ImGuiDevGui::Label(glm::vec2 centre, std::string_view text, float fontPx, glm::vec4 colour) {
    ImFont* font = ImGui::GetFont();
    const float px = fontPx * mScale;
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    const glm::vec2 at = centre * mScale - glm::vec2(size.x, size.y) * 0.5f;
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddText(font, px, Im(at + glm::vec2(1.0f)), IM_COL32(0, 0, 0, 200), text.data(), text.data() + text.size());
    list->AddText(font, px, Im(at), Colour(colour), text.data(), text.data() + text.size());
}

glm::vec2 ImGuiDevGui::ToOverlay(glm::vec2 screenPoint) const {
    return glm::vec2(screenPoint.x, mDrawable.y - screenPoint.y) / mScale;
}

} // namespace Engine
