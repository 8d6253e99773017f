/*
 * Tests when a flying reward launches, which types it may offer, how long a declined offer stays
 * as a button and what an earned advert pays. Time advances in half-second frames through the
 * fixture, and SendRecorder counts the notices that the manager broadcasts. Buff state lives in
 * BufferMgr, which both the choice of an offer and its payout work with.
 */
#include "meta/MetaFixture.h"
#include "meta/SendRecorder.h"

#include <set>

using namespace MetaTest;
using Kiln::FlyRewardType;

namespace {

class FlyMgrTest : public MetaFixture {
protected:
    // The choice is random, so a type can only be shown to be left out by drawing many times and
    // collecting what turns up. With four equally likely types, 200 draws practically cannot miss
    // one.
    std::set<FlyRewardType> Offers(int draws) {
        std::set<FlyRewardType> seen;
        for (int i = 0; i < draws; ++i) seen.insert(Fly().ChooseRewardType());
        return seen;
    }
};

} // namespace

TEST_F(FlyMgrTest, ANewOneLaunchesAMinuteAfterTheLastOneLeft) {
    SendRecorder launched(Tallow::SendType::ShowFlyReward);
    // 59.5 s is 119 frames of 0.5 s; the single Tick after it completes the 60 s.
    TickFor(59.5f);
    EXPECT_FALSE(Fly().IsShowFly);
    Tick(0.5f);
    EXPECT_TRUE(Fly().IsShowFly);
    EXPECT_EQ(launched.mPayloads.size(), 1u);
    // On screen for 29 s, then tapped: the wait starts at the tap.
    TickFor(29.0f);
    EXPECT_EQ(launched.mPayloads.size(), 1u);
    // The reward has been out for 29 s by now. If those seconds counted towards the wait, the next
    // launch would come within the following 59.5 s.
    Fly().OnFlyHidden();
    TickFor(59.5f);
    EXPECT_EQ(launched.mPayloads.size(), 1u);
    Tick(0.5f);
    EXPECT_EQ(launched.mPayloads.size(), 2u);
}

TEST_F(FlyMgrTest, OffersLeaveOutRunningBuffsAndHeroesWithoutAProvider) {
    Kiln::DataMgr::Instance()->FlyRewardTypes = {FlyRewardType::AddHero, FlyRewardType::AutoCollect,
                                                 FlyRewardType::Boost, FlyRewardType::Coin, FlyRewardType::Profit};
    // AddHero is in the list but missing here, because mFuncCheckAddHero has not been set yet.
    EXPECT_EQ(Offers(200), (std::set<FlyRewardType>{FlyRewardType::AutoCollect, FlyRewardType::Boost,
                                                     FlyRewardType::Coin, FlyRewardType::Profit}));
    Kiln::BufferMgr::Instance()->OpenBoost();
    Kiln::BufferMgr::Instance()->OpenProfitBuff(-1);
    Kiln::BufferMgr::Instance()->OpenAutoCollect();
    EXPECT_EQ(Offers(50), std::set<FlyRewardType>{FlyRewardType::Coin});
    // Nothing left at all: free cash, which needs nothing.
    Kiln::DataMgr::Instance()->FlyRewardTypes = {FlyRewardType::Boost};
    // Boost is still running from above, so the filtered list is empty and Coin is returned
    // although the list does not contain it.
    EXPECT_EQ(Fly().ChooseRewardType(), FlyRewardType::Coin);
    Kiln::DataMgr::Instance()->FlyRewardTypes = {FlyRewardType::AddHero};
    Fly().mFuncCheckAddHero = [] { return true; };
    EXPECT_EQ(Fly().ChooseRewardType(), FlyRewardType::AddHero);
}

TEST_F(FlyMgrTest, ADeclinedOfferStaysASideButtonForFifteenSeconds) {
    SendRecorder buttons(Tallow::SendType::ShowFlyBtn);
    Fly().OpenFlyBtn(FlyRewardType::AddHero); // no hero provider: no button
    EXPECT_TRUE(buttons.mPayloads.empty());
    Fly().OpenFlyBtn(FlyRewardType::Boost);
    ASSERT_EQ(buttons.mPayloads.size(), 1u);
    EXPECT_EQ(std::any_cast<FlyRewardType>(buttons.mPayloads[0][0]), FlyRewardType::Boost);
    EXPECT_TRUE(std::any_cast<bool>(buttons.mPayloads[0][1]));
    TickFor(10.0f);
    // Ten of the 15 seconds are gone. A restarted timer would read 15 below instead of 5, and a
    // second notice would break the final count of two.
    Fly().OpenFlyBtn(FlyRewardType::Boost); // already shown: keeps its time
    const Kiln::FlyBtnLogic& boost = Fly().mFlyBtnLogics.at(FlyRewardType::Boost);
    EXPECT_FLOAT_EQ(boost.mFlyBtnLeftTime(), 5.0f);
    TickFor(5.0f);
    EXPECT_FALSE(boost.IsShowFlyBtn);
    EXPECT_EQ(boost.mFlyBtnLeftTime(), 0.0f);
    // One notice for showing and one for hiding; element 0 is the type, element 1 whether the
    // button is visible.
    ASSERT_EQ(buttons.mPayloads.size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(buttons.mPayloads[1][1]));
}

TEST_F(FlyMgrTest, AnEarnedAdvertPaysTheOfferAndClosesItsButton) {
    // A floor must be unlocked first: without income both bounds below would be 0 and prove
    // nothing about the 60 to 90 seconds of income.
    const double income = StartIncome();
    for (int i = 0; i < 20; ++i) {
        double cash = Fly().DrawCashReward();
        EXPECT_GE(cash, income * 60.0);
        EXPECT_LE(cash, income * 90.0);
    }
    Fly().OpenFlyBtn(FlyRewardType::Coin);
    const double coins = Coins();
    Fly().PayOffer(FlyRewardType::Coin, 1234.0);
    EXPECT_EQ(Coins(), coins + 1234.0);
    EXPECT_FALSE(Fly().mFlyBtnLogics.at(FlyRewardType::Coin).IsShowFlyBtn);
    // The amount matters only for Coin: the same 1234 passed with Boost opens the buff and leaves
    // the coins unchanged.
    Fly().PayOffer(FlyRewardType::Boost, 1234.0);
    EXPECT_TRUE(Kiln::BufferMgr::Instance()->BoostOpen);
    EXPECT_EQ(Coins(), coins + 1234.0);
    Fly().PayOffer(FlyRewardType::Profit, 0.0);
    EXPECT_TRUE(Kiln::BufferMgr::Instance()->ProfitOpen());
}
