/*
 * Turns shape, image and text calls into entries of one ImGui draw list, appended in call order.
 * Plain shapes use the list's own primitives, rounded ones and circles go through
 * ShapeTessellator, and text goes through the FontText that TextFor picks. Text and MeasureText
 * split lines the same way, so the block size used for alignment matches what is drawn. BeginGroup
 * records positions in the list's buffers, so it must come before the drawing it covers. The
 * drawing methods need a list, while measuring works from the fonts alone.
 */
#include "backend/ui/Painter2D.h"

#include "backend/ui/ShapeTessellator.h"
#include "backend/ui/UiPictureCache.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

ImVec2 ToIm(glm::vec2 v) { return {v.x, v.y}; }

ImU32 ToColour(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

ImTextureID ToTexture(uint32_t texture) {
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture));
}

// Splits on '\n' without copying.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's text and last only as long as it does. Empty text gives
    // one empty line, and a trailing break adds another: "a\n" gives "a" and "".
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

Painter2D::Painter2D(ImDrawList* list, const PainterFonts& fonts, std::vector<PictureGroup>* groups)
    : mList(list), mFonts(fonts), mGroups(groups) {}

void Painter2D::BeginGroup(uint64_t id) {
    if (!mGroups || !mList) return;
    const auto firstIndex = static_cast<uint32_t>(mList->IdxBuffer.Size);
    const auto firstVertex = static_cast<uint32_t>(mList->VtxBuffer.Size);
    // A group that drew nothing gives way to the one after it.
    if (!mGroups->empty() && mGroups->back().firstIndex == firstIndex) mGroups->pop_back();
    // Id 0 is recorded too, since its entry is what ends the group before it.
    mGroups->push_back({id, firstIndex, firstVertex});
}

FontText Painter2D::TextFor(float size) const {
    // The larger bake only when the text is closer to it, so small text
    // never comes from a heavily shrunk font.
    const bool large = mFonts.latin && mFonts.largeSize > 0.0f && size >= (mFonts.regularSize + mFonts.largeSize) * 0.5f;
    // With bakes of 20 and 40 the midpoint is 30: size 30 takes bake 1, size 29 takes bake 0.
    return FontText(mFonts, large ? 1 : 0);
}

void Painter2D::Callback(void (*fn)(const ImDrawList*, const ImDrawCmd*), void* data) {
    if (mList && fn) mList->AddCallback(fn, data);
}

void Painter2D::FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
    mList->AddRectFilled(ToIm(min), ToIm(max), ToColour(colour));
}

void Painter2D::FillRoundedRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float radius) {
    ShapeTessellator::FillRoundedRect(*mList, ToIm(min), ToIm(max), radius, ToColour(colour));
}

void Painter2D::StrokeRoundedRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float radius, float thickness) {
    // Half the shorter side is the largest radius that fits, so a 100 by 20 box gets at most 10.
    // The inner max keeps the clamp's bounds in order when the box is inverted.
    const float limit = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    mList->AddRect(ToIm(min), ToIm(max), ToColour(colour), std::clamp(radius, 0.0f, std::max(0.0f, limit)), 0,
                   thickness);
}

void Painter2D::FillVerticalGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom) {
    const ImU32 t = ToColour(top);
    const ImU32 b = ToColour(bottom);
    // ImGui takes the corners clockwise from the upper left, hence top twice and then bottom
    // twice.
    mList->AddRectFilledMultiColor(ToIm(min), ToIm(max), t, t, b, b);
}

void Painter2D::FillCircle(glm::vec2 centre, float radius, glm::vec4 colour) {
    ShapeTessellator::FillCircle(*mList, ToIm(centre), radius, ToColour(colour));
}

void Painter2D::Image(uint32_t texture, glm::vec2 min, glm::vec2 max, glm::vec4 tint, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (!texture) return;
    mList->AddImage(ToTexture(texture), ToIm(min), ToIm(max), ToIm(uvMin), ToIm(uvMax), ToColour(tint));
}

void Painter2D::ImageRounded(uint32_t texture, glm::vec2 min, glm::vec2 max, float radius, glm::vec4 tint,
                             glm::vec2 uvMin, glm::vec2 uvMax) {
    if (!texture) return;
    // The tessellator adds its triangles under the list's current texture, so this one is pushed
    // around the call and popped to give later shapes the previous one back.
    mList->PushTextureID(ToTexture(texture));
    ShapeTessellator::FillRoundedRect(*mList, ToIm(min), ToIm(max), radius, ToColour(tint),
                                      ShapeTessellator::UvRect{ToIm(uvMin), ToIm(uvMax)});
    mList->PopTextureID();
}

void Painter2D::ImageFilled(uint32_t texture, glm::vec2 min, glm::vec2 max, float fillFrac, glm::vec4 tint) {
    // NaN is caught first because clamp would let it through.
    const float fill = std::isnan(fillFrac) ? 0.0f : std::clamp(fillFrac, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    // Width and texture range are cut by the same fraction, so the image is cropped and not
    // squashed: 200 pixels at 0.25 draws 50, with u from 0 to 0.25.
    Image(texture, min, {min.x + (max.x - min.x) * fill, max.y}, tint, {0.0f, 0.0f}, {fill, 1.0f});
}

glm::vec2 Painter2D::MeasureText(std::string_view utf8, float size) const { return MeasureText(mFonts, utf8, size); }

glm::vec2 Painter2D::MeasureText(const PainterFonts& fonts, std::string_view utf8, float size) {
    const FontText text = Painter2D(nullptr, fonts).TextFor(size);
    if (!text.Valid() || size <= 0.0f) return glm::vec2(0.0f);
    glm::vec2 total(0.0f);
    for (std::string_view line : Lines(utf8)) {
        // The widest line sets the width, and each line adds the full size, even an empty one:
        // "ab\n" at 24 is 48 high.
        total.x = std::max(total.x, text.Width(size, line));
        total.y += size;
    }
    return total;
}

glm::vec2 Painter2D::Text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style) {
    if (style.size <= 0.0f) return glm::vec2(0.0f);
    const FontText text = TextFor(style.size);
    if (!text.Valid()) return glm::vec2(0.0f);
    const glm::vec2 block = MeasureText(utf8, style.size);
    float y = anchor.y;
    // Two lines of size 20 anchored at y 100 start at 80 for Middle and at 60 for Bottom.
    if (style.vAlign == TextVAlign::Middle) y -= block.y * 0.5f;
    if (style.vAlign == TextVAlign::Bottom) y -= block.y;
    const ImU32 colour = ToColour(style.colour);
    // The shadow's alpha follows the text's, so both fade together.
    const ImU32 shadow = ToColour({0.3f, 0.14f, 0.06f, 0.55f * style.colour.a});
    for (std::string_view line : Lines(utf8)) {
        const float width = text.Width(style.size, line);
        float x = anchor.x;
        if (style.align == TextAlign::Center) x -= width * 0.5f;
        if (style.align == TextAlign::Right) x -= width;
        // Whole pixels keep small text crisp.
        const ImVec2 at(std::round(x), std::round(y));
        // Drawn before the text so the glyphs cover it. The offset grows with the size, 3 pixels
        // at 50, and is never below one.
        if (style.shadow) text.Draw(*mList, style.size, at.x, at.y + std::max(1.0f, style.size * 0.06f), shadow, line);
        text.Draw(*mList, style.size, at.x, at.y, colour, line);
        // The unrounded y is advanced, so rounding doesn't add up over lines: size 18.5 from 0
        // draws at 0, 19 and 37.
        y += style.size;
    }
    return block;
}

void Painter2D::PushClip(glm::vec2 min, glm::vec2 max) {
    // The last argument intersects with the current clip, so a nested clip can't reach outside its
    // parent.
    mList->PushClipRect(ToIm(min), ToIm(max), true);
    ++mClipDepth;
}

void Painter2D::PopClip() {
    // Counts just the clips pushed through this painter, so a surplus pop leaves those the list
    // already had.
    if (mClipDepth == 0) return;
    mList->PopClipRect();
    --mClipDepth;
}

} // namespace Engine
