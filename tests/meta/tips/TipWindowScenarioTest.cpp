#include "support/ControlScript.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <string>

using KilnTest::ControlScript;
using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kRow = "Win_MainWindow/Root/Tips/tipRoot/";
const std::string kGift = "Win_TipGiftWindow/Root/BG/";
// Windows grow open over 0.3 s; a button is under the pointer after that.
const std::string kOpened = "advance 0.4";

double Number(const std::string& line) { return std::stod(line.substr(3)); }

} // namespace

// The first cash gift of a run comes two minutes in and shows in the tip
// row; its window offers the advert claim at once and the plain claim only
// after two seconds.
TEST(TipWindowScenarioTest, TheGiftTipOffersThePlainClaimAfterTwoSeconds) {
    TempDir dir("tip-gift");
    ControlScript s;
    // Without adverts the pacing's own coin gift stays away.
    s("noad forever");
    s("unlock 1");
    s("advance 119.9");
    const size_t early = s("get tip row");
    s("advance 0.2");
    const size_t row = s("get tip row");
    s("click " + kRow + "TipBtn_0");
    s(kOpened);
    const size_t opened = s("get window TipGiftWindow");
    const size_t rowAfter = s("get tip row");
    const size_t okAtOnce = s("get visible " + kGift + "btnOK");
    const size_t adAtOnce = s("get visible " + kGift + "btnAD");
    s("advance 1.4");
    const size_t okEarly = s("get visible " + kGift + "btnOK");
    s("advance 0.3");
    const size_t okLater = s("get visible " + kGift + "btnOK");
    const size_t mul = s("get text " + kGift + "btnAD/txtAdMul");
    const size_t before = s("get coins");
    s("click " + kGift + "btnOK");
    const size_t after = s("get coins");
    const size_t closed = s("get window TipGiftWindow");
    const size_t tips = s("get tips");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    EXPECT_EQ(lines[early], "ok none");
    // The first guide comes at the same time as the first gift.
    EXPECT_EQ(lines[row].rfind("ok TipBtn_0:Gift:Cash", 0), 0u) << lines[row];
    EXPECT_EQ(lines[opened], "ok open");
    EXPECT_EQ(lines[rowAfter].find("Gift"), std::string::npos) << lines[rowAfter]; // the button went with its tip
    EXPECT_EQ(lines[okAtOnce], "ok false");
    EXPECT_EQ(lines[adAtOnce], "ok true");
    EXPECT_EQ(lines[okEarly], "ok false");
    EXPECT_EQ(lines[okLater], "ok true");
    EXPECT_EQ(lines[mul], "ok x10");
    EXPECT_GT(Number(lines[after]), Number(lines[before]));
    EXPECT_EQ(lines[closed], "ok closed");
    EXPECT_EQ(lines[tips].find("Gift"), std::string::npos) << lines[tips];
}

// Each kind of tip opens its own window from the row; closing any of them
// releases the tip, and the advert claim of a gift pays ten times the plain.
TEST(TipWindowScenarioTest, EveryTipOpensItsWindowAndClosingReleasesIt) {
    TempDir dir("tip-kinds");
    ControlScript s;
    s("noad forever");
    s("unlock 1");
    s("tip gold");
    s("tip guide");
    s("frames 1");
    const size_t row = s("get tip row");
    s("click " + kRow + "TipBtn_1");
    s(kOpened);
    const size_t guide = s("get window TipGuideWindow");
    s("click Win_TipGuideWindow/Root/BG/btnClose");
    s(kOpened);
    const size_t afterGuide = s("get tips");
    s("click " + kRow + "TipBtn_0");
    s(kOpened);
    const size_t goldBefore = s("get coins");
    s("click Win_TipGoldItemWindow/Root/BG/btnSell");
    const size_t goldAfter = s("get coins");
    s(kOpened);
    const size_t afterGold = s("get tips");
    s("tip news");
    s("frames 1");
    const size_t newsRow = s("get tip row");
    s("click " + kRow + "TipBtn_1");
    s(kOpened);
    const size_t news = s("get window TipNewsWindow");
    const size_t newsTitle = s("get text Win_TipNewsWindow/Root/BG/Paper/txtNewsTitle");
    s("click Win_TipNewsWindow/Root/BG/btnOK");
    s(kOpened);
    const size_t afterNews = s("get tips");
    s("tip gift");
    s("frames 1");
    s("click " + kRow + "TipBtn_1");
    s(kOpened);
    const size_t plain = s("get text " + kGift + "btnOK/txtRewardCount");
    const size_t byAdvert = s("get text " + kGift + "btnAD/txtADReward");
    const size_t giftBefore = s("get coins");
    s("click " + kGift + "btnAD");
    const size_t giftAfter = s("get coins");
    const size_t closed = s("get window TipGiftWindow");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    EXPECT_EQ(lines[row].rfind("ok TipBtn_0:Gift:GoldProduct TipBtn_1:Guide:", 0), 0u) << lines[row];
    EXPECT_EQ(lines[guide], "ok open");
    EXPECT_EQ(lines[afterGuide].find("Guide"), std::string::npos) << lines[afterGuide];
    EXPECT_GT(Number(lines[goldAfter]), Number(lines[goldBefore]));
    EXPECT_EQ(lines[afterGold], "ok none");
    EXPECT_EQ(lines[newsRow], "ok TipBtn_1:News");
    EXPECT_EQ(lines[news], "ok open");
    EXPECT_GT(lines[newsTitle].size(), 3u);
    EXPECT_EQ(lines[afterNews], "ok none");
    // Without adverts the advert claim pays at once, and ten times the plain.
    EXPECT_NE(lines[plain], lines[byAdvert]);
    EXPECT_GT(Number(lines[giftAfter]), Number(lines[giftBefore]));
    EXPECT_EQ(lines[closed], "ok closed");
}
