#include "backend/ui/FontLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Both families are installed by scripts/deps; the game relies on them.
TEST(FontLocatorTest, FindsTheGameFontsWithTheirFaceIndex) {
    const auto latin = FontLocator::Find("DejaVu Sans");
    ASSERT_TRUE(latin);
    EXPECT_TRUE(latin->IsExact()) << latin->family;
    EXPECT_NE(latin->file.find("DejaVuSans"), std::string::npos) << latin->file;

    const auto cjk = FontLocator::Find("WenQuanYi Micro Hei");
    ASSERT_TRUE(cjk);
    EXPECT_TRUE(cjk->IsExact()) << cjk->family;
    EXPECT_NE(cjk->file.find(".ttc"), std::string::npos) << cjk->file;
    EXPECT_GE(cjk->index, 0);
}

TEST(FontLocatorTest, ASubstituteIsNotReportedAsTheRequestedFamily) {
    const auto match = FontLocator::Find("No Such Family Kiln");
    // With any font installed fontconfig offers something; the caller must be
    // able to tell it is not what was asked for.
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->IsExact()) << match->family;
}

TEST(FontLocatorTest, APrefetchAnswersOnlyTheLookupItWasStartedFor) {
    const std::vector<std::string> game = {"DejaVu Sans", "WenQuanYi Micro Hei"};
    const auto direct = FontLocator::FindAll(game);
    FontLocator::Prefetch(game);
    // Another request meanwhile gets its own answer, not the prefetched one.
    const auto other = FontLocator::FindAll({"No Such Family Kiln"});
    ASSERT_EQ(other.size(), 1u);
    ASSERT_TRUE(other[0]);
    EXPECT_EQ(other[0]->requestedFamily, "No Such Family Kiln");
    const auto prefetched = FontLocator::FindAll(game);
    ASSERT_EQ(prefetched.size(), direct.size());
    for (size_t i = 0; i < direct.size(); ++i) {
        ASSERT_TRUE(direct[i] && prefetched[i]);
        EXPECT_EQ(prefetched[i]->requestedFamily, game[i]);
        EXPECT_EQ(prefetched[i]->file, direct[i]->file);
        EXPECT_EQ(prefetched[i]->index, direct[i]->index);
    }
    // Taken once: the next lookup of the same families looks up again.
    const auto again = FontLocator::FindAll(game);
    ASSERT_TRUE(again[0]);
    EXPECT_EQ(again[0]->file, direct[0]->file);
}

} // namespace
} // namespace Engine
