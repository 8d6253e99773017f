/*
 * Checks how a new earn text is lifted off the texts already shown. Stagger gets the wanted place
 * and the places of the others, and may change the height only; the cases cover clear neighbours,
 * covered ones and piles. The last test uses a pile taller than the allowed number of raises.
 */
#include "world/fx/EarnTextMath.h"

#include <gtest/gtest.h>

namespace {

using EarnTextMath::kLineUnits;
using EarnTextMath::kMaxLines;
using EarnTextMath::Stagger;

TEST(EarnTextMath, ANewTextRisesClearOfTheTextsItWouldCover) {
    const glm::vec3 at(2.0f, 10.0f, -1.0f);
    struct Case {
        const char* what;
        std::vector<glm::vec3> others;
        float y;
    };
    // The raise is measured from the text being covered, not from the wanted place: with one at
    // 9.5 and a wanted height of 10, the result is 9.5 plus one line.
    const Case cases[] = {
        {"alone", {}, 10.0f},
        {"beside, a width away", {{5.1f, 10.0f, -1.0f}}, 10.0f},
        {"behind, a width away", {{2.0f, 10.0f, 2.1f}}, 10.0f},
        {"above, a line away", {{2.0f, 11.7f, -1.0f}}, 10.0f},
        {"on the same spot", {{2.0f, 10.0f, -1.0f}}, 10.0f + kLineUnits},
        {"a little below", {{2.5f, 9.5f, -0.5f}}, 9.5f + kLineUnits},
        // The first step lands on the second text, which pushes it once more.
        {"two stacked", {{2.0f, 10.0f, -1.0f}, {2.0f, 10.0f + kLineUnits, -1.0f}}, 10.0f + 2.0f * kLineUnits},
        {"two stacked, listed top first", {{2.0f, 10.0f + kLineUnits, -1.0f}, {2.0f, 10.0f, -1.0f}},
         10.0f + 2.0f * kLineUnits},
    };
    for (const Case& c : cases) {
        const glm::vec3 p = Stagger(at, c.others);
        EXPECT_FLOAT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(p.x, at.x) << c.what;
        EXPECT_EQ(p.z, at.z) << c.what;
    }
}

TEST(EarnTextMath, ATallPileStopsRaisingTheTextAfterTheLastLine) {
    std::vector<glm::vec3> pile;
    // Ten texts exactly one line apart, so each raise lands on the next one and the limit on lines
    // has to end it.
    for (int i = 0; i < 10; ++i) pile.emplace_back(0.0f, kLineUnits * static_cast<float>(i), 0.0f);
    EXPECT_FLOAT_EQ(Stagger(glm::vec3(0.0f), pile).y, kLineUnits * static_cast<float>(kMaxLines));
}

} // namespace
