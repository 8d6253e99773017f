#include "backend/ui/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// The words of one space-free stretch, as the wrapping sees them.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size();) {
        const size_t end = LineBreaks::WordEnd(text, i);
        if (end <= i) {
            ADD_FAILURE() << "no progress at byte " << i;
            break;
        }
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

TEST(LineBreaks, WordsEndAtSpacesAndBetweenChineseOrJapaneseCharacters) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"Collect", {"Collect"}},
        {"Kiln产品", {"Kiln", "产", "品"}},
        // Closing signs stay with the character before them.
        {"卖光了。好", {"卖", "光", "了。", "好"}},
        {"本周，镇上", {"本", "周，", "镇", "上"}},
        {"コンベア！", {"コ", "ン", "ベ", "ア！"}},
        {"x2金币", {"x2", "金", "币"}},
        // A broken sequence moves on byte by byte instead of reading past the end.
        {std::string("ab\xE4\xBD"), {std::string("ab\xE4\xBD")}},
        {std::string("\xE4\xBD\xA0\xE4"), {std::string("\xE4\xBD\xA0"), std::string("\xE4")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Words(c.text), c.words) << c.text;
}

TEST(LineBreaks, AWordStopsAtTheNextSpaceOrLineBreak) {
    const std::string text = "Record week\nnext";
    EXPECT_EQ(LineBreaks::WordEnd(text, 0), 6u);
    EXPECT_EQ(LineBreaks::WordEnd(text, 7), 11u);
    EXPECT_EQ(LineBreaks::WordEnd(text, 12), text.size());
}

} // namespace
} // namespace Engine
