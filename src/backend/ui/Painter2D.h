#pragma once

#include "backend/ui/FontText.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

struct ImDrawCmd;
struct ImDrawList;

namespace Engine {

struct PictureGroup;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    // Pixel height of a line.
    float size = 24.0f;
    glm::vec4 colour{1.0f};
    // Where the anchor sits on the text block: Left puts the anchor at the
    // left edge, Center in the middle, and so on. Every line of a multi-line
    // text is aligned on its own.
    TextAlign align = TextAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    // A soft dark copy one pixel down, for text on busy or light backgrounds.
    bool shadow = false;
};


// Immediate 2D drawing in drawable pixels (origin top left) over one draw
// list; the UI layer calls it in hierarchy order, later calls draw on top.
// Colours are straight (not premultiplied) RGBA in 0..1.
class Painter2D {
public:
    // With `groups`, BeginGroup marks where each group of the list starts.
    Painter2D(ImDrawList* list, const PainterFonts& fonts, std::vector<PictureGroup>* groups = nullptr);

    // Everything painted from here to the next BeginGroup is one group,
    // which the pass may keep as a picture while it stays the same; id 0
    // (or a painter without groups) never is.
    void BeginGroup(uint64_t id);

    void FillRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour);
    // A step of the renderer's own, run at this point of the list when it is
    // drawn (GL state is restored after it); data must live until then.
    void Callback(void (*fn)(const ImDrawList*, const ImDrawCmd*), void* data);
    void FillRoundedRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float radius);
    void StrokeRoundedRect(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float radius, float thickness);
    void FillVerticalGradient(glm::vec2 min, glm::vec2 max, glm::vec4 top, glm::vec4 bottom);
    void FillCircle(glm::vec2 centre, float radius, glm::vec4 colour);
    // A texture from GlRenderer::CreateTexture; 0 draws nothing.
    void Image(uint32_t texture, glm::vec2 min, glm::vec2 max, glm::vec4 tint = glm::vec4(1.0f),
               glm::vec2 uvMin = glm::vec2(0.0f), glm::vec2 uvMax = glm::vec2(1.0f));
    // A picture with rounded corners, cut like FillRoundedRect.
    void ImageRounded(uint32_t texture, glm::vec2 min, glm::vec2 max, float radius, glm::vec4 tint = glm::vec4(1.0f),
                      glm::vec2 uvMin = glm::vec2(0.0f), glm::vec2 uvMax = glm::vec2(1.0f));
    // The left part of an image, as a horizontal fill amount in 0..1.
    void ImageFilled(uint32_t texture, glm::vec2 min, glm::vec2 max, float fillFrac, glm::vec4 tint = glm::vec4(1.0f));
    // UTF-8 text placed by its anchor; returns the size of the block drawn.
    glm::vec2 Text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style);
    glm::vec2 MeasureText(std::string_view utf8, float size) const;
    const PainterFonts& Fonts() const { return mFonts; }

    void PushClip(glm::vec2 min, glm::vec2 max);
    void PopClip();

    ImDrawList* DrawList() const { return mList; }
    // The bake that draws text of this pixel size best, with its glyphs.
    FontText TextFor(float size) const;
    // MeasureText without a painter (no frame needed), for TextMetrics.
    static glm::vec2 MeasureText(const PainterFonts& fonts, std::string_view utf8, float size);

private:

    ImDrawList* mList;
    PainterFonts mFonts;
    std::vector<PictureGroup>* mGroups;
    // Unbalanced pops are ignored instead of tripping ImGui's assertion.
    int mClipDepth = 0;
};

} // namespace Engine
