#include "support/ControlScript.h"
#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using KilnTest::ControlScript;
using KilnTest::RunKiln;
using KilnTest::TempDir;

namespace {

const std::string kFly = "Win_FlyWrapperWindow/Root/mFlyRewardTrans";
const std::string kOffer = "Win_FlyRewardWindow/Root/bg";
const std::string kUnlockFirstFloor =
    "click GameLaunch/Factory_1(Clone)/Yard/FactoryUnlockUIRoot/FactoryUnlockUI/Unlock/mBtnUnlockFloor";
// Windows grow open over 0.3 s; a button is under the pointer after that.
const std::string kOpened = "advance 0.4";

// The side button of each kind on the main window.
const std::map<std::string, std::string> kSideButton = {
    {"Coin", "btnCoins"}, {"Boost", "btnBoost"}, {"AutoCollect", "btnAutoCollect"}, {"Profit", "btnProfit"}};

double Number(const std::string& line) { return std::stod(line.substr(3)); }

} // namespace

// A minute in, the flying reward crosses the screen; one left alone flies off
// 30 s after it came, and the next comes a minute after that.
TEST(FlyWindowScenarioTest, TheFlyingRewardLeavesAfterHalfAMinuteAndComesBackAMinuteLater) {
    TempDir dir("fly-leave");
    ControlScript s;
    s("advance 59.9");
    const size_t before = s("get visible " + kFly);
    s("advance 0.2");
    const size_t launched = s("get fly state");
    s("advance 3");
    const size_t shown = s("get visible " + kFly);
    s("advance 26.5");
    const size_t late = s("get fly state"); // second 29.8 of its flight
    s("advance 3");
    const size_t gone = s("get fly state");
    const size_t hidden = s("get visible " + kFly);
    s("advance 58");
    const size_t waiting = s("get fly state");
    s("advance 2");
    const size_t next = s("get fly state");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    EXPECT_EQ(lines[before], "ok false");
    EXPECT_EQ(lines[launched], "ok flying");
    EXPECT_EQ(lines[shown], "ok true");
    EXPECT_EQ(lines[late], "ok flying");
    // Gone by second 32.8 (30 s and a two-second exit); the wait started
    // when it hid.
    ASSERT_EQ(lines[gone].rfind("ok waiting ", 0), 0u) << lines[gone];
    EXPECT_LT(std::stod(lines[gone].substr(11)), 1.0);
    EXPECT_EQ(lines[hidden], "ok false");
    EXPECT_EQ(lines[waiting].rfind("ok waiting ", 0), 0u) << lines[waiting];
    EXPECT_EQ(lines[next], "ok flying");
}

// Tapping the flying reward opens its offer and hides it (the wait for the
// next one starts); closing the offer leaves a side button for 15 s.
TEST(FlyWindowScenarioTest, ADeclinedOfferWaitsOnTheSideForFifteenSeconds) {
    TempDir dir("fly-decline");
    ControlScript s;
    s("ads ready");
    s("advance 62.5");
    const size_t offer = s("get fly offer");
    s("click " + kFly + "/btnReward");
    s(kOpened);
    const size_t opened = s("get window FlyRewardWindow");
    const size_t state = s("get fly state");
    const size_t flying = s("get visible " + kFly);
    s("click " + kOffer + "/btnClose");
    s("advance 0.6");
    const size_t closed = s("get window FlyRewardWindow");
    const size_t buttons = s("get fly buttons");
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    const std::string kind = lines[offer].substr(3);
    ASSERT_TRUE(kSideButton.count(kind)) << lines[offer];
    EXPECT_EQ(lines[opened], "ok open");
    EXPECT_EQ(lines[state].rfind("ok waiting ", 0), 0u) << lines[state];
    EXPECT_EQ(lines[flying], "ok false");
    EXPECT_EQ(lines[closed], "ok closed");
    EXPECT_EQ(lines[buttons].rfind("ok " + kind + ":14.", 0), 0u) << lines[buttons];

    // The same run again (the game is deterministic) up to the button's end.
    const std::string button = "Win_MainWindow/Root/Right/flyBtnRoot/" + kSideButton.at(kind);
    ControlScript t;
    t("ads ready");
    t("advance 62.5");
    t("click " + kFly + "/btnReward");
    t(kOpened);
    t("click " + kOffer + "/btnClose");
    t("advance 14.5");
    const size_t shown = t("get visible " + button);
    const size_t left = t("get fly buttons");
    t("advance 0.7");
    const size_t gone = t("get visible " + button);
    const size_t none = t("get fly buttons");
    TempDir again("fly-decline-2");
    auto r2 = RunKiln({"--headless", "--control", "--data-dir", again.str()}, t.Text());
    ASSERT_EQ(r2.exitCode, 0) << r2.out << r2.err;
    auto l = r2.OutLines();
    ASSERT_EQ(l.size(), t.Size()) << r2.out;
    EXPECT_EQ(l[shown], "ok true");
    EXPECT_EQ(l[left].rfind("ok " + kind + ":0.", 0), 0u) << l[left];
    EXPECT_EQ(l[gone], "ok false");
    EXPECT_EQ(l[none], "ok none");
}

// The whole offer by clicks: the flying reward, its offer, the advert and its
// close button; the reward is paid once and no side button is left.
TEST(FlyWindowScenarioTest, AnAcceptedOfferPaysThroughTheAdvert) {
    TempDir dir("fly-accept");
    ControlScript s;
    s("ads ready");
    s(kUnlockFirstFloor);
    s("advance 62.5");
    const size_t offer = s("get fly offer");
    s("click " + kFly + "/btnReward");
    s(kOpened);
    const size_t coinsBefore = s("get coins");
    s("click " + kOffer + "/btnSumit");
    const size_t ads = s("get ads");
    s("advance 6");
    s("click Win_AdScreenWindow/Root/closeBtn");
    s("advance 0.6");
    const size_t closed = s("get window FlyRewardWindow");
    const size_t buttons = s("get fly buttons");
    const size_t coinsAfter = s("get coins");
    const std::map<std::string, size_t> buffs = {{"Boost", s("get visible Win_MainWindow/Root/Left/mBoost")},
                                                 {"AutoCollect", s("get visible Win_MainWindow/Root/Left/mAutoCollect")},
                                                 {"Profit", s("get visible Win_MainWindow/Root/Left/mProfit")}};
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    const std::string kind = lines[offer].substr(3);
    EXPECT_EQ(lines[ads].substr(lines[ads].size() - 7), "showing") << lines[ads];
    EXPECT_EQ(lines[closed], "ok closed");
    EXPECT_EQ(lines[buttons], "ok none");
    for (const auto& [buff, line] : buffs)
        EXPECT_EQ(lines[line], buff == kind ? "ok true" : "ok false") << buff << " with the offer " << kind;
    // The floor's earnings stay in its pile, so only free cash moves the
    // balance.
    if (kind == "Coin") {
        EXPECT_GT(Number(lines[coinsAfter]), Number(lines[coinsBefore]));
    }
}

// The standing profit button opens the profit offer while no profit buff
// runs; declined, the offer waits on the side; a running profit buff hides
// the button.
TEST(FlyWindowScenarioTest, TheProfitButtonOffersDoubleProfitOnlyWhileNoneRuns) {
    TempDir dir("fly-profit");
    const std::string button = "Win_MainWindow/Root/Right/flyBtnRoot/mProfitBtn";
    ControlScript s;
    s("advance 1");
    const size_t shown = s("get visible " + button);
    s("click " + button);
    s(kOpened);
    const size_t opened = s("get window FlyRewardWindow");
    const size_t title = s("get text " + kOffer + "/Ribbon/txtTitle");
    s("click " + kOffer + "/btnClose");
    s("advance 0.6");
    const size_t side = s("get fly buttons");
    s("buff profit");
    s("advance 0.6");
    const size_t running = s("get visible " + button);
    auto r = RunKiln({"--headless", "--control", "--data-dir", dir.str()}, s.Text());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), s.Size()) << r.out;
    EXPECT_EQ(lines[shown], "ok true");
    EXPECT_EQ(lines[opened], "ok open");
    EXPECT_EQ(lines[title], "ok PROFIT");
    EXPECT_EQ(lines[side].rfind("ok Profit:14.", 0), 0u) << lines[side];
    EXPECT_EQ(lines[running], "ok false");
}
