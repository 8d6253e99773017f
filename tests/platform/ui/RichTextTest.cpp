/*
 * Checks how colour markup is split into coloured runs and how the same markup is stripped to
 * plain text. In both, what is not a well-formed colour tag stays in the text.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

const glm::vec4 kBase{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

} // namespace

TEST(RichTextTest, ColourTagsBecomeRuns) {
    struct Case {
        const char* text;
        std::vector<UiTextRun> runs;
    };
    // Six hex digits give full alpha; eight carry their own, so 80 is 128 / 255. A closing tag
    // returns to the enclosing colour, not to the base: the last r is red again after the green g.
    // A coloured span with no text yields no run.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a <color=#FF0000>red</color> b", {{"a ", kBase}, {"red", kRed}, {" b", kBase}}},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        {"<color=#FF000080>half</color>", {{"half", {1, 0, 0, 128.0f / 255.0f}}}},
        // An open tag runs to the end.
        {"x<color=#00FF00>y", {{"x", kBase}, {"y", kGreen}}},
        // Not well formed: shown as written, never eaten.
        {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
        {"a</color>b", {{"a</color>b", kBase}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase}}},
        {"5 < 6 <color=#FF0000", {{"5 < 6 <color=#FF0000", kBase}}},
        {"<color=#FF0000></color>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, PlainDropsOnlyWellFormedTags) {
    EXPECT_EQ(RichText::Plain("Lv.<color=#FFCC00>12</color> / 25"), "Lv.12 / 25");
    EXPECT_EQ(RichText::Plain("<b>bold</b>"), "<b>bold</b>");
}
