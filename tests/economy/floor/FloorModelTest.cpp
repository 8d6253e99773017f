/*
 * Follows single floors through unlocking, the timer, upgrades, earning and their product records,
 * with attention to which events are raised and how often. Recorders and hooks are set up before
 * the action and count what it triggers. Time is split in two: AddOffset moves the wall clock that
 * the timer reads, and Frame runs the tick that acts on it. Restart loads everything again from
 * the store, so those tests ask for the floor anew and hold no reference across it.
 */
#include "economy/EconomyFixture.h"

#include "framework/events/game/LGEventAddProduct.h"
#include "framework/events/game/LGEventEarnCoin.h"
#include "framework/events/game/LGEventFloorStateChange.h"
#include "framework/events/game/LGEventFloorUnlock.h"
#include "framework/events/game/LGEventFloorUpgrade.h"
#include "framework/save/IntListCfgKey.h"
#include "platform/Log.h"

#include "support/EventRecorder.h"

using namespace EconomyTest;
using Kiln::FloorState;

// Records events of type T: count is how many were raised, last is the latest one.
template <typename T>
using Counter = KilnTest::EventRecorder<T>;

// An empty subclass, so that the tests run under their own suite name.
class FloorModel : public EconomyFixture {};

TEST_F(FloorModel, ImmediateUnlockRaisesUnlockButNoStateChange) {
    Counter<Tallow::LGEventFloorUnlock> unlocks;
    Counter<Tallow::LGEventFloorStateChange> states;
    Counter<Tallow::LGEventAddProduct> products;
    ASSERT_TRUE(Floor(1, 1).TryUnlock());
    EXPECT_EQ(unlocks.count, 1);
    EXPECT_EQ(unlocks.last.mFloorID, 1);
    // A floor without a timer goes straight to Unlock, and the state event is not raised for that
    // step. Listeners have to watch the unlock event as well.
    EXPECT_EQ(states.count, 0);
    EXPECT_EQ(products.count, 10);
    // A first unlock adds ten products, numbered 0 to 9 here.
    EXPECT_EQ(products.last.mProductID, 9);
    EXPECT_EQ(Floor(1, 1).mProductInfoList.size(), 10u);
}

// Floor 2 has a 5-minute timer on the wall clock.
TEST_F(FloorModel, TimerCompletesOnTheFirstTickAfterItsTime) {
    Counter<Tallow::LGEventFloorUnlock> unlocks;
    Counter<Tallow::LGEventFloorStateChange> states;
    Kiln::FloorInfo& floor = Floor(1, 2);
    SetCoins(8000);
    ASSERT_TRUE(floor.TryUnlock());
    // The price is taken when the timer starts, not when it ends.
    EXPECT_EQ(Coins(), 0.0);
    EXPECT_EQ(floor.mState, FloorState::WaitCutDown);
    EXPECT_EQ(states.count, 1);
    EXPECT_FLOAT_EQ(floor.mUnlockTimeLeftSecs(), 300.0f);
    EXPECT_EQ(floor.mIncomeBasePerSec(), 0.0);

    Engine::Clock::AddOffset(299.0);
    // A frame of zero length: the tick runs, but only the wall clock can have moved the timer.
    Frame(0.0f);
    EXPECT_EQ(floor.mState, FloorState::WaitCutDown);
    EXPECT_FLOAT_EQ(floor.mUnlockTimeLeftSecs(), 1.0f);
    Engine::Clock::AddOffset(1.0);
    EXPECT_FLOAT_EQ(floor.mUnlockTimeProgress(), 1.0f);
    EXPECT_EQ(floor.mState, FloorState::WaitCutDown); // not before the tick
    Frame(0.0f);
    EXPECT_EQ(floor.mState, FloorState::Unlock);
    EXPECT_EQ(floor.mLevel(), 1);
    // One change into WaitCutDown and one into Unlock. The unlock event comes only with the
    // second.
    EXPECT_EQ(states.count, 2);
    EXPECT_EQ(unlocks.count, 1);
}

TEST_F(FloorModel, DiamondSkipCostsFivePerStartedMinute) {
    Kiln::FloorInfo& floor = Floor(1, 2);
    floor.OnUnlocked(); // as a paid unlock
    struct Case {
        double offset;
        int cost;
    };
    // 300 s timer: 61 s left costs 10, 59 s left 5, none left 5.
    for (const Case& c : {Case{239, 10}, Case{2, 5}, Case{59, 5}}) {
        // The offsets add up: 239 s leaves 61, 2 more leaves 59, and 59 more leaves 0.
        Engine::Clock::AddOffset(c.offset);
        EXPECT_EQ(floor.mSkipUnlockTimeDiamondCost(), c.cost) << floor.mUnlockTimeLeftSecs();
    }
    Engine::Clock::AddOffset(-61); // back to 61 s left
    // One short of the 10 that 61 s cost; the refusal must show a tip and take nothing.
    SetDiamonds(9);
    floor.TrySkipUnlockTimeByDiamond();
    EXPECT_EQ(mTips, std::vector<std::string>{"Msg_NoEnoughtDiamond"});
    EXPECT_EQ(Diamonds(), 9.0);
    SetDiamonds(12);
    floor.TrySkipUnlockTimeByDiamond();
    EXPECT_EQ(Diamonds(), 2.0);
    EXPECT_EQ(floor.mState, FloorState::WaitCutDown); // unlocks on the next tick
    Frame(0.0f);
    EXPECT_EQ(floor.mState, FloorState::Unlock);

    Engine::LogCapture log;
    Floor(1, 3).TrySkipUnlockTimeByDiamond(); // no timer
    EXPECT_TRUE(log.Contains("TrySkipUnlockTime UnlockTime 0 return"));
}

TEST_F(FloorModel, RestartMidTimerResumesAndFinishesWhileClosed) {
    Floor(1, 2).OnUnlocked();
    Engine::Clock::AddOffset(100);
    Restart();
    EXPECT_EQ(Floor(1, 2).mState, FloorState::WaitCutDown);
    // 300 - 100 = 200: the time left comes from the wall clock, so a restart neither resets nor
    // pauses the timer.
    EXPECT_FLOAT_EQ(Floor(1, 2).mUnlockTimeLeftSecs(), 200.0f);
    Engine::Clock::AddOffset(3600); // the game was closed past the end
    Restart();
    // Loading does not finish an expired timer; the floor stays in its waiting state until the
    // first tick.
    EXPECT_EQ(Floor(1, 2).mState, FloorState::WaitCutDown);
    Frame(0.0f);
    EXPECT_EQ(Floor(1, 2).mState, FloorState::Unlock);
}

TEST_F(FloorModel, UpgradeEventsRevealAndOnlyForTheCurrentFactory) {
    Counter<Tallow::LGEventFloorUpgrade> upgrades;
    std::vector<std::string> reveals;
    Kiln::EconomyHooks::Bound().OpenNewFloorWindow = [&](const std::string& path, bool showAD) {
        EXPECT_TRUE(showAD);
        reveals.push_back(path);
    };
    int rates = 0;
    Kiln::EconomyHooks::Bound().TryShowRateWindow = [&](bool force) {
        EXPECT_TRUE(force);
        ++rates;
    };
    Kiln::FloorInfo& floor = Floor(1, 1);
    floor.OnSuccessUnlocked();
    for (int i = 0; i < 4; ++i) floor.OnSuccessUpgrade(); // to level 5
    // The rate window was asked for once on the way from level 1 to level 5, not on every upgrade.
    EXPECT_EQ(rates, 1);
    EXPECT_TRUE(reveals.empty());
    EXPECT_EQ(floor.UpgradeStep(), 1);
    floor.OnSuccessUpgrade(); // 5 -> 6: step 2 equals the stored reveal step
    EXPECT_EQ(floor.UpgradeStep(), 2);
    EXPECT_EQ(reveals, std::vector<std::string>{"Kiln/ShowProduct/ShowProduct_2"});
    // The stored step moves from 2 to 3 with the reveal. That is why the next upgrade, still at
    // step 2, opens nothing.
    EXPECT_EQ(Factory(1).mFloorUpgradeStep.Val(), 3);
    floor.OnSuccessUpgrade();
    EXPECT_EQ(reveals.size(), 1u); // once
    // Four upgrades to level 5, then two more to level 7.
    EXPECT_EQ(upgrades.count, 6);
    EXPECT_EQ(floor.mLevelStep(), 2);
    // Level 7 is 2 of the 5 levels between 5 and 10.
    EXPECT_FLOAT_EQ(floor.mLevelStepProgress(), 0.4f);

    // A floor of another factory: no upgrade event; it shares the reveal step.
    Kiln::FloorInfo& other = Floor(2, 11);
    other.OnSuccessUnlocked();
    for (int i = 0; i < 10; ++i) other.OnSuccessUpgrade(); // level 11, step 3
    // Factory 1 is still the current one, so ten upgrades on floor 11 add nothing to the count.
    // The rate window stays at one as well, though this floor passes level 5.
    EXPECT_EQ(upgrades.count, 6);
    EXPECT_EQ(reveals.back(), "Kiln/ShowProduct/ShowProduct_9");
    EXPECT_EQ(rates, 1);
}

TEST_F(FloorModel, EarnEventAndPriceLog) {
    Engine::LogCapture log;
    Counter<Tallow::LGEventEarnCoin> earns;
    Kiln::FloorInfo& floor = Floor(1, 1);
    floor.OnSuccessUnlocked();
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 20.0);
    // The line is logged when the price is computed, which makes the log a way to see whether a
    // later read used the cache.
    EXPECT_TRUE(log.Contains("mStateUnitPrice RefFloorID 1 value 20"));
    floor.TriggerAddCoin({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(earns.count, 1);
    EXPECT_EQ(earns.last.mFactoryID, 1);
    EXPECT_EQ(earns.last.mTargetID, 1);
    // The event carries the unit price, 20 / 5 = 4, not the price of 20.
    EXPECT_EQ(earns.last.mCoin, 4.0);
    EXPECT_EQ(earns.last.mPos.z, 3.0f);
    // Cached: reading again does not recompute.
    log.Clear();
    EXPECT_EQ(floor.mStateUnitPrice.Val(), 20.0);
    EXPECT_TRUE(log.Lines().empty());
    floor.OnSuccessUpgrade();
    // The test has not read the price since the upgrade, so the new value, 17 * 2 = 34, is
    // computed in the course of the upgrade itself.
    EXPECT_TRUE(log.Contains("mStateUnitPrice RefFloorID 1 value 34"));
}

// The product list key is shared by the floors of a factory; each floor loads
// its own copy at start.
TEST_F(FloorModel, ProductsAndTheSharedIdList) {
    Floor(1, 1).OnSuccessUnlocked();
    EXPECT_EQ(Engine::PrefsStore::Current().GetString("Fac_1_ProductIDs", ""), "0,1,2,3,4,5,6,7,8,9");
    // Floor 3's copy was loaded empty, so its first unlock adds ten more.
    Floor(1, 3).OnSuccessUnlocked();
    EXPECT_EQ(Floor(1, 3).mProductInfoList.size(), 10u);
    EXPECT_EQ(Floor(1, 3).mProductInfoList.front()->mProductID, 10);
    // Floor 3 saves its own list under the shared key, which replaces the ids of floor 1.
    EXPECT_EQ(Engine::PrefsStore::Current().GetString("Fac_1_ProductIDs", ""), "10,11,12,13,14,15,16,17,18,19");

    Restart();
    // Every floor of factory 1, locked or not, builds ten records; no more.
    for (auto& [id, floor] : Factory(1).mFloorDic) EXPECT_EQ(floor->mProductInfoList.size(), 10u) << id;
    EXPECT_TRUE(Factory(2).FloorInfoOfID(11)->mProductInfoList.empty());
    // The stored list holds 10 to 19, yet the first record is number 0: loading takes the number
    // of records from the list and hands out new ids.
    EXPECT_EQ(Floor(1, 1).mProductInfoList.front()->mProductID, 0);
    Floor(1, 4).OnSuccessUnlocked();
    // The ten records built at load are already there, so this first unlock adds none, unlike that
    // of floor 3 before the restart.
    EXPECT_EQ(Floor(1, 4).mProductInfoList.size(), 10u);
    // Floors 1 to 4 take ten ids each in turn, so floor 4 begins at 30.
    EXPECT_NE(Floor(1, 4).ProductOfID(30), nullptr);
    EXPECT_EQ(Floor(1, 4).ProductOfID(9999), nullptr);
    EXPECT_FLOAT_EQ(Floor(1, 1).mProductInfoList[0]->mMoveSpeed(), 1.0f * (4.0f + 0.0f + 2.0f * 1.0f));
}

// NextSID returns the current number and then advances. 2147483646 is the last one handed out; the
// counter then reads 0, and setting it to 2147483647 also reads as 0, so the increment cannot
// overflow an int.
TEST(ProductSID, WrapsBeforeIntMax) {
    Kiln::ProductInfo::SID(2147483646);
    EXPECT_EQ(Kiln::ProductInfo::NextSID(), 2147483646);
    EXPECT_EQ(Kiln::ProductInfo::SID(), 0);
    Kiln::ProductInfo::SID(2147483647);
    EXPECT_EQ(Kiln::ProductInfo::SID(), 0);
    EXPECT_EQ(Kiln::ProductInfo::NextSID(), 0);
    EXPECT_EQ(Kiln::ProductInfo::NextSID(), 1);
    // The counter is static and outlives this test, so it is put back to 0 for whatever runs next
    // in the process.
    Kiln::ProductInfo::SID(0);
}
