/*
 * Exercises factories and floors together with the coin balance: first start, unlocking,
 * upgrading, prestige, factory level-up, collecting, overflow and the debug actions. The tests
 * drive the model through the fixture's helpers and compare states, statuses and amounts with
 * values worked out by hand. The preferences store outlives Restart, so some tests write a key
 * there and restart to make the model load it. The Try methods go through the checks and the
 * balance, while OnSuccessUnlocked and OnSuccessUpgrade reach the same state without paying.
 */
#include "economy/EconomyFixture.h"

#include "economy/coin/Money.h"
#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGEventCollectForViewTrigger.h"
#include "framework/events/game/UIEventPrestigeUpgrade.h"
#include "framework/save/IntCfgKey.h"
#include "framework/save/LocalSave.h"
#include "platform/Log.h"

#include <cmath>
#include <limits>

using namespace EconomyTest;
using Kiln::CheckStatus;
using Kiln::FloorState;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FactoryModel : public EconomyFixture {};

TEST_F(FactoryModel, FreshStoreStartsFactoryOneWithHundredCoins) {
    EXPECT_TRUE(Factory(1).mIsUnlock());
    EXPECT_FALSE(Factory(2).mIsUnlock());
    EXPECT_EQ(Coins(), 100.0);
    // An unlocked factory starts with no floor open: floor 1 costs nothing but still has to be
    // unlocked by a call.
    EXPECT_EQ(Factory(1).mUnlockedFloorNum(), 0);
    EXPECT_EQ(Floor(1, 1).mState, FloorState::Lock);
    EXPECT_EQ(Floor(1, 1).mUnlockCost(), 0.0);
    // With no floor unlocked the result is floor 1 itself, still locked, and not null. The
    // addresses are compared, so it must be the same object.
    EXPECT_EQ(Factory(1).mFirstUnlockedFloor(), &Floor(1, 1));
    EXPECT_EQ(Model().CurFacID(), 1);
    EXPECT_EQ(Model().MinFactoryID, 1);
    EXPECT_EQ(Model().MaxFactoryID, 2);
    // A second start does not grant the 100 coins again.
    SetCoins(7);
    // 7 is below the starting 100, so a second grant or a top-up would show.
    Restart();
    EXPECT_EQ(Coins(), 7.0);
}

// One floor through its whole life, every amount against a hand computation.
// Factory 1, floor 1: FloorNum 1, unit price P / 5.
TEST_F(FactoryModel, FloorLifeCostsAndPrices) {
    // The reference is kept through prestige and the factory level-up, so both have to reset this
    // floor in place and not replace it.
    Kiln::FloorInfo& floor = Floor(1, 1);
    ASSERT_TRUE(floor.TryUnlock());
    EXPECT_EQ(Coins(), 100.0); // free
    EXPECT_EQ(floor.mState, FloorState::Unlock);

    struct Step {
        const char* what;
        double price, unit, upgradeCost;
    };
    // Reads the floor at the time of the call, so the same lambda serves after each change of
    // level, prestige or factory level.
    auto check = [&](const Step& s) {
        EXPECT_DOUBLE_EQ(floor.mStateUnitPrice.Val(), s.price) << s.what;
        EXPECT_DOUBLE_EQ(floor.mUnitPrice(), s.unit) << s.what;
        EXPECT_DOUBLE_EQ(floor.mUpgradeCost(), s.upgradeCost) << s.what;
    };
    check({"level 1", 20.0, 4.0, 120.0});
    // The interval is a float in the table. Dividing by the double 3.636 would differ by more than
    // EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(floor.mIncomeBasePerSec(), 20.0 / static_cast<double>(3.636f));

    // Earning goes to the pile; collecting moves it to the balance.
    for (int i = 0; i < 3; ++i) floor.TriggerAddCoin({0, 0, 0});
    // Each trigger adds the unit price, not the whole price: 3 * 4 = 12.
    EXPECT_DOUBLE_EQ(Factory(1).mCoin(), 12.0);
    EXPECT_DOUBLE_EQ(Factory(1).CollectCoin(), 12.0);
    EXPECT_DOUBLE_EQ(Coins(), 112.0);
    EXPECT_EQ(Factory(1).mCoin(), 0.0);

    EXPECT_FALSE(floor.TryUpgrade()); // 112 < 120
    SetCoins(150);
    ASSERT_TRUE(floor.TryUpgrade());
    EXPECT_DOUBLE_EQ(Coins(), 30.0);
    // Level 2 has the base value 17, so 17 * 2 = 34 and 34 / 5 = 6.8. The upgrade cost grows with
    // the level: 120 * 2 = 240.
    check({"level 2", 34.0, 6.8, 240.0});

    SetCoins(1e9);
    // 23 paid upgrades cost 120 * (2 + 3 + ... + 24) = 35880, so 1e9 coins cannot run out on the
    // way.
    for (int lv = 2; lv < 25; ++lv) ASSERT_TRUE(floor.TryUpgrade()) << lv;
    // (7 * 25 + 3) * 2 = 356. The cost is still computed at the top level, 120 * 25; it is the
    // status that refuses the upgrade.
    check({"level 25", 356.0, 71.2, 3000.0});
    EXPECT_EQ(floor.mCanUpgrade().mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_TRUE(floor.mIsMaxLevel());

    // Prestige through the window's event: level 1 again, everything doubled.
    Tallow::EventManager::Broadcast(Tallow::UIEventPrestigeUpgrade(1, 1));
    // The checks follow the broadcast directly, so the listener must have done its work before
    // Broadcast returns.
    EXPECT_EQ(floor.mPrestigeLv(), 1);
    EXPECT_EQ(floor.mLevel(), 1);
    check({"prestige 1, level 1", 40.0, 8.0, 240.0});
    EXPECT_TRUE(floor.mIsMaxPrestige()); // FloorNum 1 caps prestige at 1
    // Floor 2 keeps its plain price of 2 * 10^3 * 4: the prestige of floor 1 does not carry over
    // to it.
    EXPECT_DOUBLE_EQ(Floor(1, 2).mUnlockCost(), 8000.0);

    // Factory level-up: 10^31 * 1000; floors start again, all amounts * 10^30.
    for (int id = 2; id <= 10; ++id) Floor(1, id).OnSuccessUnlocked();
    // Floors 2 to 10 are only at level 1, so completion asks for them to be unlocked, not to be at
    // full level.
    ASSERT_TRUE(Factory(1).mIsCompleted());
    EXPECT_DOUBLE_EQ(Factory(1).mUpgradeCost(), 1e34);
    SetCoins(2e34);
    ASSERT_TRUE(Factory(1).TryUpgradeFactory());
    EXPECT_DOUBLE_EQ(Coins(), 1e34);
    EXPECT_EQ(Factory(1).mLevel(), 1);
    // The level-up leaves floor 1 open without another TryUnlock, unlike a fresh factory 1, which
    // starts with none.
    EXPECT_EQ(Factory(1).mUnlockedFloorNum(), 1);
    EXPECT_EQ(floor.mLevel(), 1);
    EXPECT_EQ(floor.mPrestigeLv(), 0);
    EXPECT_EQ(Floor(1, 2).mState, FloorState::Lock);
    check({"factory level 1", 2e31, 4e30, 1.2e32});
    EXPECT_DOUBLE_EQ(Floor(1, 2).mUnlockCost(), 8e33);
    // 10^52 * 1000. The next level-up costs 10^21 times the last one, a different growth from the
    // 10^30 of the floor amounts.
    EXPECT_DOUBLE_EQ(Factory(1).mUpgradeCost(), 1e55);
}

TEST_F(FactoryModel, RefusedActionsChangeNothing) {
    Kiln::FloorInfo& floor2 = Floor(1, 2);
    EXPECT_EQ(floor2.CanUnlock().mCheckStatus, CheckStatus::Fail_CoinNotEnough); // 8000 > 100
    EXPECT_FALSE(floor2.TryUnlock());
    EXPECT_EQ(floor2.mCanUpgrade().mCheckStatus, CheckStatus::Fail_Locked);
    EXPECT_EQ(Coins(), 100.0);
    ASSERT_TRUE(Floor(1, 1).TryUnlock());
    EXPECT_EQ(Floor(1, 1).CanUnlock().mCheckStatus, CheckStatus::Fail_NotLocked);
    // One coin short of the 120 for level 2.
    SetCoins(119);
    EXPECT_EQ(Floor(1, 1).mCanUpgrade().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_FALSE(Floor(1, 1).TryUpgrade());
    EXPECT_EQ(Floor(1, 1).mLevel(), 1);
    EXPECT_EQ(Coins(), 119.0);
    EXPECT_EQ(Factory(1).CanUpgradeFactory().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_TRUE(mTips.empty()); // floor refusals are silent
}

TEST_F(FactoryModel, FactoryUnlockNeedsCoinsThenACompletePredecessor) {
    SetCoins(1e14);
    // Both conditions fail here, the coins and the unfinished factory 1. The coins are reported,
    // so they are checked first.
    EXPECT_EQ(Model().CanUnlock(2).mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    SetCoins(1e15);
    // For a factory this status means that the one before it is incomplete. For a floor the same
    // value means that it is already unlocked.
    EXPECT_EQ(Model().CanUnlock(2).mCheckStatus, CheckStatus::Fail_NotLocked);
    // This check passes while CanUnlock fails, so it does not take the unfinished predecessor into
    // account.
    EXPECT_TRUE(Model().CanUnlockByGlobal(2).mSuccess);
    EXPECT_FALSE(Model().UnlockAndEnter(2));
    // Only the refused UnlockAndEnter shows a tip; the status queries before it are silent.
    ASSERT_EQ(mTips.size(), 1u);
    EXPECT_EQ(mTips[0], "Msg_CheckFailed");
    EXPECT_EQ(Coins(), 1e15);
    EXPECT_EQ(Model().CanUnlock(1).mCheckStatus, CheckStatus::Fail); // already unlocked

    // Nine of ten floors are not enough.
    for (int id = 1; id <= 9; ++id) Floor(1, id).OnSuccessUnlocked();
    EXPECT_EQ(Model().CanUnlock(2).mCheckStatus, CheckStatus::Fail_NotLocked);
    EXPECT_FALSE(Model().UnlockAndEnter(2));
    EXPECT_EQ(Coins(), 1e15);
    Floor(1, 10).OnSuccessUnlocked();
    EXPECT_TRUE(Model().IsShowUnlock());
    EXPECT_TRUE(Model().mCanUnlock() == false); // the current factory is 1, already unlocked
    ASSERT_TRUE(Model().UnlockAndEnter(2));
    // The nearest float to 1e15 is 999999986991104, so 13008896 coins remain and not zero.
    EXPECT_EQ(Coins(), 1e15 - static_cast<double>(1e15f)); // the table's float, widened
    EXPECT_EQ(Model().CurFacID(), 2);
    // A later factory's first floor is unlocked with it.
    EXPECT_EQ(Floor(2, 11).mState, FloorState::Unlock);
    EXPECT_EQ(Factory(2).mUnlockedFloorNum(), 1);
    EXPECT_FALSE(Model().IsShowNext()); // last factory
    EXPECT_TRUE(Model().IsShowPre());
    // Both factories count in the income: floors F = 1..11 at level 1 earn
    // 10^(F-1) * 20 coins every 3.636 s, 11111111111 * 20 / 3.636 together.
    EXPECT_NEAR(Model().IncomeBasePerSec(), 11111111111.0 * 20.0 / 3.636, 1e-6 * 6.2e10);
}

TEST_F(FactoryModel, StoredCurrentFactoryIsClamped) {
    for (int stored : {0, 99}) {
        // Writes past the model's range of 1 to 2; the value takes effect only when Restart loads
        // it.
        Engine::PrefsStore::Current().SetInt("Fac_CurFacID", stored);
        Restart();
        EXPECT_EQ(Model().CurFacID(), stored == 0 ? 1 : 2) << stored;
        // The corrected number is written back, so the store does not keep the bad one.
        EXPECT_EQ(Engine::PrefsStore::Current().GetInt("Fac_CurFacID", -1), stored == 0 ? 1 : 2);
    }
    // The last round of the loop left factory 2 current; false steps back to factory 1.
    Model().NextFactor(false);
    EXPECT_EQ(Model().CurFacID(), 1);
    EXPECT_FALSE(Model().IsShowPre());
}

TEST_F(FactoryModel, CollectingAnEmptyPileStillTellsTheView) {
    int collected = 0;
    auto handler = Tallow::EventManager::Handler<Tallow::LGEventCollectForViewTrigger>::Callable(
        [&](const Tallow::LGEventCollectForViewTrigger&) { ++collected; });
    Tallow::EventManager::AddListener(handler);
    int coinChanges = 0;
    Tallow::EventManager::AddListener(Tallow::EventManager::Handler<Tallow::LGCoinChange>::Callable(
        [&](const Tallow::LGCoinChange&) { ++coinChanges; }));
    // Zero coins still raise both events once each, so listeners may not take an event as proof
    // that the balance grew.
    EXPECT_EQ(Factory(1).CollectCoin(), 0.0);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(Coins(), 100.0);
}

// Level 10 lifts the upper floors past the double range: their amounts are
// infinite, never affordable, and never reach the pile or the balance.
TEST_F(FactoryModel, OverflowAtTopFactoryLevelStaysOutOfTheBalance) {
    // The level is planted in the store, which avoids paying for ten level-ups.
    Engine::PrefsStore::Current().SetInt("Fac_1_LV", 10);
    Restart();
    Kiln::FactoryInfo& factory = Factory(1);
    EXPECT_EQ(factory.CanUpgradeFactory().mCheckStatus, CheckStatus::Fail_MAX);
    Kiln::FloorInfo& top = Floor(1, 10);
    top.OnSuccessUnlocked();
    // 10^9 * 10 * 2 * 10^300 = 2 * 10^310, above the double limit of about 1.8 * 10^308.
    EXPECT_TRUE(std::isinf(top.mStateUnitPrice.Val()));
    EXPECT_TRUE(std::isinf(top.mUpgradeCost()));
    EXPECT_TRUE(std::isinf(Floor(1, 9).mUnlockCost()));
    SetCoins(std::numeric_limits<double>::infinity());
    // The balance is capped on the way in, so it can never equal an infinite cost, and the two
    // checks below must refuse.
    EXPECT_EQ(Coins(), Kiln::Money::kMaxMoney);
    EXPECT_EQ(top.mCanUpgrade().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_EQ(Floor(1, 9).CanUnlock().mCheckStatus, CheckStatus::Fail_CoinNotEnough);

    // Twice, so that an infinite amount is added both to an empty pile and to one already at the
    // cap.
    top.TriggerAddCoin({0, 0, 0});
    top.TriggerAddCoin({0, 0, 0});
    EXPECT_EQ(factory.mCoin(), Kiln::Money::kMaxMoney);
    factory.CollectCoin();
    EXPECT_EQ(Coins(), Kiln::Money::kMaxMoney);
    // The stored texts read back finite.
    Frame(0.1f);
    Restart();
    EXPECT_EQ(Coins(), Kiln::Money::kMaxMoney);
    EXPECT_TRUE(std::isfinite(Factory(1).mCoin()));
}

TEST_F(FactoryModel, DebugActionsOnTheCurrentFactory) {
    Model().DebugUnlockAllFloors();
    EXPECT_EQ(Factory(1).mUnlockedFloorNum(), 10);
    EXPECT_EQ(Floor(1, 5).mLevel(), 1);
    // Puts floor 3 at level 2, to show that the random fill never lowers a floor.
    Floor(1, 3).OnSuccessUpgrade();
    Model().DebugFullLevelRandom();
    for (auto& [id, floor] : Factory(1).mFloorDic) {
        EXPECT_GE(floor->mLevel(), id == 3 ? 2 : 1);
        EXPECT_LE(floor->mLevel(), 25);
    }
    Model().DebugFullLevelAll();
    for (auto& [id, floor] : Factory(1).mFloorDic) EXPECT_EQ(floor->mLevel(), 25) << id;
    Model().DebugFullLevelAll(); // nothing beyond 25
    EXPECT_EQ(Floor(1, 1).mLevel(), 25);
}
