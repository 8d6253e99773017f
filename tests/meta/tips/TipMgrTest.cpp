/*
 * Advances game time and checks which tips become pending in the shared list mShowInfos. Gift,
 * gold, guide and news timers each trigger a roll that may add a tip, and the tips already pending
 * decide whether those timers run. Some tests go through the timers, while others call the Random
 * methods directly to examine a single roll. Timers that would add unrelated tips are paused first
 * where only one kind matters.
 */
#include "meta/MetaFixture.h"
#include "meta/SendRecorder.h"

#include "economy/upgrade/RefUpgrade.h"

using namespace MetaTest;
using Kiln::TipInfo;
using Kiln::TipType;

namespace {

class TipMgrTest : public MetaFixture {
protected:
    void SetUp() override {
        // Both tables are set before the base SetUp so the managers start with them. Two guide
        // types, each with a 300 s cool-down, are just enough to have one, then both, cooling
        // down.
        mTipGuideTable = Table("Index\tTipGuideType\tIconStr\tTitleIconStr\tDesc\tTime",
                               {"1\tShop\tshop\tshop_title\tGo shopping\t300", "2\tSpin\tspin\tspin_title\tSpin!\t300"});
        mTipNewTable = Table("Index\tTitle\tIconStr\tDesc", {"1\tNews\tnews\tSomething happened"});
        MetaFixture::SetUp();
    }
    int Count(TipType type) {
        int n = 0;
        for (const auto& tip : Tips().mShowInfos) n += tip->tipType == type;
        return n;
    }
};

} // namespace

TEST_F(TipMgrTest, GiftsRollOnTheirTimersUntilTwoArePending) {
    // Has to exist before time advances, or the first announcements would be missed.
    SendRecorder shown(Tallow::SendType::ShowTip);
    TickFor(119.5f);
    EXPECT_EQ(Count(TipType::Gift), 0);
    Tick(0.5f); // 120 s: the first cash gift never fails
    ASSERT_EQ(Count(TipType::Gift), 1);
    // The list holds its tips through pointers, so this reference stays good while other tips are
    // added or released, until this tip itself goes.
    const TipInfo& gift = *Tips().mShowInfos.front();
    EXPECT_EQ(gift.Gift()->TipGiftType, Kiln::TipGiftType::Cash);
    EXPECT_EQ(gift.TipSprite, "Icons/gift");
    // Every new tip is announced with itself as the payload (the guide
    // timer fired at 120 s as well).
    ASSERT_EQ(shown.mPayloads.size(), Tips().mShowInfos.size());
    // The cast needs the exact stored type, a non-const TipInfo*, and throws for another one.
    EXPECT_EQ(std::any_cast<TipInfo*>(shown.mPayloads[0][0]), &gift);
    TickFor(60.0f); // 180 s: the gold product
    ASSERT_EQ(Count(TipType::Gift), 2);
    // Two gifts pending: the gift timers stand at zero.
    TickFor(400.0f);
    EXPECT_EQ(Count(TipType::Gift), 2);
    EXPECT_EQ(Tips().mGiftCountDown->_mCurTime, 0.0f);
    // Closing one window lets both timers run again from zero.
    for (const auto& tip : Tips().mShowInfos) {
        if (tip->Gift() && tip->Gift()->TipGiftType == Kiln::TipGiftType::GoldProduct) {
            Tips().ReleaseTipInfo(tip.get());
            // Releasing takes the tip out of the list being walked, so the loop must stop here.
            break;
        }
    }
    ASSERT_EQ(Count(TipType::Gift), 1);
    EXPECT_EQ(Tips().TipInfoOfID(gift.mTipID), &gift);
    TickFor(119.5f);
    // Half a second short of the 120 s interval: a timer that had kept its old time would already
    // have fired.
    EXPECT_EQ(Tips().mGiftCountDown->_mCurTime, 119.5f);
}

TEST_F(TipMgrTest, LaterCashGiftsComeAboutHalfTheTime) {
    // Uses up the guaranteed first gift, so the loop below sees only chance rolls.
    Tips().RandomGift();
    ASSERT_FALSE(Tips().firstGift);
    int made = 0;
    for (int i = 0; i < 400; ++i) {
        // Emptied each round so that the size afterwards is this roll's result, 0 or 1.
        Tips().mShowInfos.clear();
        Tips().RandomGift();
        made += static_cast<int>(Tips().mShowInfos.size());
    }
    // Of 400 even rolls about 200 succeed with a standard deviation of 10, so the limits lie four
    // deviations away.
    EXPECT_GT(made, 160);
    EXPECT_LT(made, 240);
}

TEST_F(TipMgrTest, GuidesWaitOutTheirTypesCoolDown) {
    Tips().RandomGuide();
    Tips().RandomGuide();
    ASSERT_EQ(Count(TipType::Guide), 2);
    const auto first = Tips().mShowInfos[0]->Guide()->TipGuideType;
    EXPECT_NE(Tips().mShowInfos[1]->Guide()->TipGuideType, first);
    // Both types cool down: the roll makes nothing.
    Tips().RandomGuide();
    EXPECT_EQ(Count(TipType::Guide), 2);
    // Two guides pending pause the guide timer; news waits for no guide.
    TickFor(200.0f);
    EXPECT_EQ(Tips().mGuideCountDown->_mCurTime, 0.0f);
    EXPECT_FALSE(Tips().CanShowNews());
    // Both were made at 0 s with a 300 s cool-down.
    Tips().mGuideCountDown->Pause();
    // The cool-down belongs to the guide type and outlives the tips: clearing the list does not
    // end it.
    Tips().mShowInfos.clear();
    TickFor(99.5f);
    EXPECT_FALSE(Tips().CanGuideShow(*Kiln::RefTipGuide::GetRef(1)));
    // 200 + 99.5 + 0.5 reaches exactly 300 s, and the type is available again at that moment, not
    // after it.
    Tick(0.5f);
    EXPECT_TRUE(Tips().CanGuideShow(*Kiln::RefTipGuide::GetRef(1)));
}

TEST_F(TipMgrTest, NewsComesOnlyWhileNothingElseWaits) {
    // With the guaranteed gift off and the other three timers paused, no gift or guide can hold
    // the news back.
    Tips().firstGift = false;
    Tips().mGiftCountDown->Pause();
    Tips().mGoldCountDown->Pause();
    Tips().mGuideCountDown->Pause();
    TickFor(180.0f);
    ASSERT_EQ(Count(TipType::News), 1);
    EXPECT_EQ(Tips().mShowInfos[0]->News()->Title, "News");
    // At most one pending news card.
    TickFor(400.0f);
    EXPECT_EQ(Count(TipType::News), 1);
}

TEST_F(TipMgrTest, GoldResearchShortensTheGoldIntervalAndTheGiftScalesWithIncome) {
    EconomyTest::LoadTable<Kiln::RefUpgrade>(
        "upgrade", Table("Index\tFactoryID\tUpgradeType\tName\tIconStr\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate",
                         {"1\t1\tCommon\tGold\tg\t{0}\t10\t0.5\tGoldProduct\t5\t1",
                          "2\t0\tCommon\tCash\tc\t{0}\t10\t0.5\tFreeCash\t5\t1"}));
    // Created after the table is loaded so that it holds these two rows. The levels are then set
    // directly, without buying the upgrades.
    Kiln::UpgradeMgr::Create();
    for (auto& [type, rows] : Kiln::UpgradeMgr::Instance()->upgradeDic)
        for (auto& row : rows) row->mLevel.Val(2);
    // The roll also sets the next interval, so it must run before the target is read: 130 s here,
    // against 180 s in the timer test.
    Tips().RandomGold();
    EXPECT_FLOAT_EQ(Tips().mGoldCountDown->mTargetTime, 130.0f);

    const double income = StartIncome();
    for (int i = 0; i < 20; ++i) {
        double reward = Tips().mGiftReward();
        // The reward is random between 60 and 90 seconds of income, doubled by the FreeCash
        // research at level 2. An income of 10 a second would give 1200 to 1800.
        EXPECT_GE(reward, income * 60.0 * 2.0 - 1e-6);
        EXPECT_LE(reward, income * 90.0 * 2.0 + 1e-6);
    }
}

TEST_F(TipMgrTest, WithoutGiftRowsTheRollsMakeNothing) {
    EconomyTest::LoadTable<Kiln::RefTipGift>("tipgift", Table("Index\tTipGiftType\tIconStr\tDesc", {}));
    // Long enough for three 120 s intervals. Even the first gift, which otherwise never fails,
    // needs a row to be made from.
    TickFor(400.0f);
    EXPECT_EQ(Count(TipType::Gift), 0);
    // A roll that makes nothing must not leave the timer running on past its interval.
    EXPECT_LT(Tips().mGiftCountDown->_mCurTime, 120.0f);
}
