#include "backend/ui/FontLocator.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Engine
