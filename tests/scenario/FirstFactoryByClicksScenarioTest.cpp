#include "world/WorldFixture.h"

#include "data/DataMgr.h"
#include "economy/coin/CoinMgr.h"
#include "support/KilnProcess.h"

#include <map>
#include <string>

namespace {

// A new game's first factory played the way a player plays it: every
// action is a click on what the screen shows, the adverts are watched to
// the end and closed with their close button, and time passes on its own.
class FirstFactoryByClicksScenarioTest : public KilnTest::WorldFixture {
protected:
    static constexpr const char* kUpgrade = "FloorUI/Panel/mBtnUpgrade";
    static constexpr const char* kReset = "FloorUI/Panel/mBtnReset";
    static constexpr const char* kUnlock = "FactoryUnlockUI/Unlock/mBtnUnlockFloor";
    static constexpr const char* kCollect = "Win_MainWindow/Root/Bottom/btnCollect";
    static constexpr const char* kAdClose = "Win_AdScreenWindow/Root/closeBtn";

    void Click(const std::string& path) { ASSERT_EQ(Run("click " + path), path) << Run("log TAIL 40"); }
    bool AdvertShowing() { return Run("get ads").find("showing") != std::string::npos; }
    double Number(const std::string& value) { return std::stod(Run("get " + value)); }

    // The advert counts its five seconds down before its close button
    // shows; closing then pays the reward.
    void WatchAdvert() {
        ASSERT_TRUE(AdvertShowing());
        EXPECT_EQ(Run("visible " + std::string(kAdClose)), "false");
        Seconds(5.3);
        Click(kAdClose);
        Frames(30);
        ASSERT_FALSE(AdvertShowing());
    }
    // A new look is revealed once per factory; OK may bring a short
    // interstitial, closed as well.
    void CloseReveal() {
        if (Run("window NewFloorWindow") != "open") return;
        Frames(20);
        Click("Win_NewFloorWindow/Root/BG/btnOK");
        Frames(20);
        if (AdvertShowing()) {
            Seconds(1.3);
            Click(kAdClose);
            Frames(30);
        }
        ASSERT_EQ(Run("window NewFloorWindow"), "closed");
    }
    // After a while without an advert the coin gift is offered: claimed,
    // with the short interstitial that follows it.
    void ClaimGiftOffer() {
        if (Run("window AdHintWindow") != "open") return;
        Frames(20);
        Click("Win_AdHintWindow/Root/BG/btnClaim");
        Frames(20);
        if (AdvertShowing()) {
            Seconds(1.3);
            Click(kAdClose);
            Frames(30);
        }
    }
    // Floor 1 at level 5 asks for a rating; "not now" declines it.
    void DeclineRating() {
        if (Run("window RateWindow") != "open") return;
        Frames(20);
        Click("Win_RateWindow/Root/BG/btnNo");
        Frames(20);
        ASSERT_EQ(Run("window RateWindow"), "closed");
    }
    // Levels the floor whose panel button is on offer up to 25, one
    // click each, watching the advert whenever coins are short.
    void LevelToTheTop(int floorID, int from) {
        const std::string level = "floor " + std::to_string(floorID) + " level";
        for (int next = from; next <= 25; ++next) {
            Frames(40);
            ClaimGiftOffer();
            Click(kUpgrade);
            if (AdvertShowing()) WatchAdvert();
            ASSERT_EQ(Run("get " + level), std::to_string(next));
            CloseReveal();
            DeclineRating();
        }
    }
    // Lets the factory earn, collecting now and then, until the balance
    // reaches the amount.
    void EarnUntil(double coins) {
        for (int i = 0; i < 100 && Number("coins") < coins; ++i) {
            Seconds(10.0);
            ClaimGiftOffer();
            Click(kCollect);
            Frames(2);
        }
        ASSERT_GE(Number("coins"), coins);
    }
};

TEST_F(FirstFactoryByClicksScenarioTest, PlaysTheFirstFactoryAndKeepsItInTheSave) {
    // Floor 1 is free.
    ASSERT_EQ(Run("text FactoryUnlockUI/Unlock/mBtnUnlockFloor/mTxtUnlockFloorCost"), "FREE");
    Click(kUnlock);
    Frames(5);
    ASSERT_EQ(Run("get floor 1 state"), "Unlock");

    // Its products earn; the collect button takes the pile.
    Seconds(30.0);
    const double pile = Number("factory pile");
    ASSERT_GT(pile, 100.0);
    Click(kCollect);
    EXPECT_EQ(Number("factory pile"), 0.0);
    EXPECT_GE(Number("coins"), pile);

    // A level paid with coins.
    const double price = Number("floor 1 upgradecost");
    const double before = Number("coins");
    Frames(40);
    Click(kUpgrade);
    EXPECT_EQ(Run("get floor 1 level"), "2");
    EXPECT_DOUBLE_EQ(Number("coins"), before - price);

    // Coins run short: every further level comes from a watched advert.
    Run("ads ready");
    LevelToTheTop(1, 3);
    Frames(40);
    ASSERT_EQ(Run("visible " + std::string(kReset)), "true");

    // Floor 2 for coins, and levelled up the same way (floor 1's level-up
    // button is gone, so the panel's button is floor 2's now).
    EarnUntil(Number("floor 2 unlockcost"));
    Frames(40);
    Click(kUnlock);
    Frames(40);
    ASSERT_EQ(Run("get floor 2 state"), "Unlock");
    LevelToTheTop(2, 2);

    // Floor 3 waits for its timer: skipped with diamonds.
    EarnUntil(Number("floor 3 unlockcost"));
    Frames(40);
    Click(kUnlock);
    Frames(40);
    ASSERT_EQ(Run("get floor 3 state"), "WaitCutDown");
    Kiln::DataMgr::Instance()->AddDiamond(20.0); // diamonds the player brought from elsewhere
    const double diamonds = Number("diamonds");
    const std::string skipCost = Run("text FactoryUnlockUI/Skip/mBtnSkipByDiamond/mTxtDiamonCost");
    Click("FactoryUnlockUI/Skip/mBtnSkipByDiamond");
    Frames(5);
    EXPECT_EQ(Run("get floor 3 state"), "Unlock");
    // The price falls as the timer runs on the wall clock, which keeps moving
    // while a loaded machine gets from reading the label to the click: the
    // player pays at most what the label showed, and something.
    const double paid = diamonds - Number("diamonds");
    EXPECT_GT(paid, 0.0);
    EXPECT_LE(paid, std::stod(skipCost));

    // Floor 4's timer skipped by a watched advert.
    EarnUntil(Number("floor 4 unlockcost"));
    Frames(40);
    Click(kUnlock);
    Frames(40);
    ASSERT_EQ(Run("get floor 4 state"), "WaitCutDown");
    Click("FactoryUnlockUI/Skip/mBtnSkipByAD");
    WatchAdvert();
    EXPECT_EQ(Run("get floor 4 state"), "Unlock");

    ClaimGiftOffer();
    // Floor 1 at the top level rises a prestige level through the reset
    // window and its advert, and starts again at level 1.
    Click(kReset);
    Frames(30);
    ASSERT_EQ(Run("window ResetFloorWindow"), "open");
    EXPECT_EQ(Run("text Win_ResetFloorWindow/Root/BG/BG/txtNextStage"), "Stage 1");
    Click("Win_ResetFloorWindow/Root/BG/Buttons/btnAD");
    WatchAdvert();
    Frames(30);
    EXPECT_EQ(Run("window ResetFloorWindow"), "closed");
    EXPECT_EQ(Run("get floor 1 prestige"), "1");
    EXPECT_EQ(Run("get floor 1 level"), "1");

    // Floors 5 to 10 cost trillions, hours of play: they are opened with the
    // developer shortcuts, and the completed factory is levelled up by its
    // button again.
    for (int f = 5; f <= 10; ++f) {
        Run("earn " + std::to_string(f - 1) + " 100000");
        Run("collect");
        ASSERT_EQ(Run("unlock " + std::to_string(f)), "true") << f;
        Run("clock +7200");
        Frames(2);
    }
    ASSERT_EQ(Run("get factory floors"), "10");
    Kiln::CoinMgr::Instance()->AddCoin(Model()->mUpgradeCost()); // decillions: days of play
    Click(kCollect);
    Frames(40);
    ASSERT_EQ(Run("visible FactoryUnlockUI/Upgrade/mBtnUpgradeFactory"), "true");
    const int factoryLevel = std::stoi(Run("get factory level"));
    Click("FactoryUnlockUI/Upgrade/mBtnUpgradeFactory");
    Frames(30);
    ASSERT_EQ(Run("get factory level"), std::to_string(factoryLevel + 1));
    CloseReveal();

    // What the save holds comes back on the next start.
    const char* keys[] = {"coins", "diamonds", "factory level", "factory floors", "floor 1 level", "floor 1 prestige",
                          "floor 2 state", "floor 3 state", "floor 2 level"};
    std::map<std::string, std::string> kept;
    for (const char* k : keys) kept[k] = Run(std::string("get ") + k);
    mDriver.reset();
    mSession->Quit();
    mSession.reset();
    std::string script;
    for (const char* k : keys) script += std::string("get ") + k + "\n";
    auto r = KilnTest::RunKiln({"--headless", "--control", "--data-dir", mDir.string()}, script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.OutLines();
    ASSERT_EQ(lines.size(), std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i) {
        std::string want = kept[keys[i]];
        if (std::string(keys[i]) == "coins") {
            // The factory may earn a few frames more before its first save.
            EXPECT_NEAR(std::stod(lines[i].substr(3)), std::stod(want), std::stod(want) * 1e-3) << keys[i];
        } else {
            EXPECT_EQ(lines[i], "ok " + want) << keys[i];
        }
    }
}

} // namespace
