/*
 * Turns a label's string into one text draw command. Emit takes the coloured runs, tints them, and
 * asks FittedSize for the font size, which measures the string without its tags through
 * TextMetrics. Measuring and fitting work in the element's own units, and Emit alone converts to
 * screen pixels.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"
#include "platform/ui/TextMetrics.h"

#include <cmath>

namespace Engine {

std::vector<UiTextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text, color);
    if (text.empty()) return {};
    return {{text, color}};
}

std::string Text::Shown() const { return richText ? RichText::Plain(text) : text; }

glm::vec2 Text::PreferredSize() const { return TextMetrics::Size(Shown(), fontSize); }

float Text::FittedSize(glm::vec2 box) const {
    if (!bestFit) return fontSize;
    const std::string shown = Shown();
    // Whole sizes from the top, as a designer would pick them by hand.
    for (float s = std::floor(maxSize); s > minSize; s -= 1.0f) {
        const glm::vec2 need = TextMetrics::Size(shown, s);
        if (need.x <= box.x && need.y <= box.y) return s;
    }
    // Returned without being measured: with the defaults, 40 down to 11 are tried, and 10 comes
    // back even if the text still overflows.
    return minSize;
}

void Text::Emit(UiDrawList& list, const UiDrawContext& ctx) const {
    if (text.empty()) return;
    UiDrawCmd cmd;
    cmd.kind = UiDrawKind::Text;
    cmd.rect = UiDrawList::ToTopLeft(ctx.frame.ScreenRect(), ctx.screenHeight);
    cmd.colour = DrawColour(ctx.alpha);
    cmd.source = gameObject();
    cmd.alignment = alignment;
    cmd.wrap = wrap;
    // Fitted in own units first, then scaled: a size of 28 at a vertical scale of 1.5 is drawn at
    // 42 pixels.
    cmd.fontSize = FittedSize(ctx.frame.local.size()) * ctx.frame.space.scale.y;
    const glm::vec4 tintAlpha = tint() * glm::vec4(1.0f, 1.0f, 1.0f, ctx.alpha);
    for (auto run : Runs()) {
        run.colour *= tintAlpha;
        cmd.runs.push_back(std::move(run));
    }
    if (cmd.colour.a <= 0.0f || cmd.fontSize <= 0.0f) return;
    list.Add(std::move(cmd));
}

} // namespace Engine
