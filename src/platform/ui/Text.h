#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEnums.h"

#include <string>
#include <vector>

namespace Engine {

// A label. With richText the colour tags are turned into runs; with bestFit
// the font size shrinks (down to minSize) until the text fits its rectangle.
// Texts do not catch the pointer unless asked, so a label over a button
// never steals its clicks.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 28.0f; // reference units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;

    // Runs in the text's own colour, tags applied.
    std::vector<UiTextRun> Runs() const;
    // The plain string as shown (tags removed).
    std::string Shown() const;
    // The font size used in a rectangle of this size (own units).
    float FittedSize(glm::vec2 box) const;
    // Natural size at fontSize, on one line per newline.
    glm::vec2 PreferredSize() const;

    void Emit(UiDrawList& list, const UiDrawContext& ctx) const override;
};

} // namespace Engine
